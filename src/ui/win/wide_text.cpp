/*
 * Converts UTF-8 strings to UTF-16 and back through the text layer's char16_t strings, which
 * relies on wchar_t having the same size.
 */
#include "ui/win/wide_text.h"

#include "text/utf16.h"

namespace velmora::ui::win {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is a UTF-16 unit");

std::wstring Widen(const std::string& text) {
    const std::u16string wide = text::Utf16(text);
    return std::wstring(wide.begin(), wide.end());
}

std::string Narrow(const wchar_t* text, std::size_t length) {
    return text::Utf8(reinterpret_cast<const char16_t*>(text), length);
}

}  // namespace velmora::ui::win
