/*
 * Converts between the program's UTF-8 strings and UTF-16 with DecodeUtf8 and AppendUtf8;
 * characters above U+FFFF become surrogate pairs and come back from them, and a lone surrogate
 * passes through both ways as itself.
 */
#include "text/utf16.h"

#include "text/utf8.h"

namespace velmora::text {

std::u16string Utf16(const std::string& text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, pos, c);
        if (length == 0) {
            wide += char16_t{0xFFFD};  // a byte that starts no character
            ++pos;
            continue;
        }
        if (c >= 0x10000) {
            // For U+1F600, minus 0x10000 leaves 0xF600: its top ten bits, 0x3D, give 0xD83D, and
            // its low ten bits, 0x200, give 0xDE00.
            wide += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<char16_t>(c);
        }
        pos += length;
    }
    return wide;
}

std::string Utf8(const char16_t* units, std::size_t length) {
    std::string narrow;
    narrow.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t unit = units[i];
        // Only a high surrogate directly followed by a low one is joined; any other surrogate is
        // written on its own.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length &&
                          units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        if (pair) {
            AppendUtf8(narrow,
                       0x10000 + ((unit - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
            ++i;
        } else {
            AppendUtf8(narrow, unit);
        }
    }
    return narrow;
}

}  // namespace velmora::text
