#pragma once

#include <cstddef>
#include <string>

namespace velmora::ui::win {

// The program's narrow strings are UTF-8; the system's texts are UTF-16, which wchar_t holds on
// Windows. The conversion is the text layer's (text/utf16.h): without loss for any name the
// system can hold, a byte that starts no UTF-8 character reading as U+FFFD.
std::wstring Widen(const std::string& text);
std::string Narrow(const wchar_t* text, std::size_t length);
inline std::string Narrow(const std::wstring& text) {
    return Narrow(text.data(), text.size());
}

}  // namespace velmora::ui::win
