#pragma once

#include <cstddef>
#include <string>

namespace ui::win {

// The program's narrow strings are UTF-8; the system's texts are UTF-16. The conversion goes
// both ways without loss for any name the system can hold: a surrogate standing on its own (a
// Windows file name may hold one) is written as the three bytes UTF-8 would give its code
// point, and read back as itself. A byte that starts no UTF-8 character reads as U+FFFD.
std::wstring Widen(const std::string& text);
std::string Narrow(const wchar_t* text, std::size_t length);
inline std::string Narrow(const std::wstring& text) {
    return Narrow(text.data(), text.size());
}

}  // namespace ui::win
