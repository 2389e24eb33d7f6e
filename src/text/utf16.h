#pragma once

#include <cstddef>
#include <string>

namespace velmora::text {

// UTF-8, the program's narrow strings, to and from UTF-16, the Windows system's texts. The
// conversion goes both ways without loss for any name the system can hold: a surrogate standing
// on its own (a Windows file name may hold one) is written as the three bytes UTF-8 would give
// its code point, and read back as itself.

// The UTF-16 text of a UTF-8 one. A byte that starts no UTF-8 character reads as U+FFFD.
std::u16string Utf16(const std::string& text);

// The UTF-8 text of length UTF-16 units.
std::string Utf8(const char16_t* units, std::size_t length);
inline std::string Utf8(const std::u16string& text) {
    return Utf8(text.data(), text.size());
}

}  // namespace velmora::text
