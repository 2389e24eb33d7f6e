#pragma once

#include <cstddef>
#include <string>

namespace velmora::text {

// The character that starts at text[pos] (pos < text.size()), decoded from UTF-8 in which a
// surrogate may stand on its own, as a Windows name that holds one is carried: returns its
// length in bytes (1 to 4) and leaves its code point in character, or returns 0 when the byte
// there starts no character (a stray continuation, an overlong or cut-short sequence, a lead
// byte past U+10FFFF).
std::size_t DecodeUtf8(const std::string& text, std::size_t pos, char32_t& character);

// Appends the UTF-8 bytes of a code point up to U+10FFFF; a surrogate takes the three bytes its
// code point gives, as DecodeUtf8 reads it back.
void AppendUtf8(std::string& out, char32_t character);

}  // namespace velmora::text
