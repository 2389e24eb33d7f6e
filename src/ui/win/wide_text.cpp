#include "ui/win/wide_text.h"

#include "engine/wide_path.h"

namespace ui::win {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::wstring Widen(const std::string& text) {
    return velmora::WideText(text);
}

std::string Narrow(const wchar_t* text, std::size_t length) {
    std::string narrow;
    narrow.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        const auto unit = static_cast<char32_t>(text[i]);
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length &&
                          text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair) {
            AppendUtf8(narrow, 0x10000 + ((unit - 0xD800) << 10) +
                                   (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(narrow, unit);
        }
    }
    return narrow;
}

}  // namespace ui::win
