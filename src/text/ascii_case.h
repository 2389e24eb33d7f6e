#pragma once

#include <string>
#include <string_view>

namespace velmora::text {

// Letter case of the ASCII letters only, byte by byte: A-Z and a-z are folded, and every other
// byte stays as it is, also each byte of a UTF-8 character beyond ASCII (none of which has an
// ASCII value) and each byte of a name in another encoding.

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Every byte A-Z lowered.
std::string LowerAscii(std::string text);
// Whether the two texts are the same but for the letter case of ASCII letters.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);
// Whether text ends with tail, but for the letter case of ASCII letters.
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view tail);

}  // namespace velmora::text
