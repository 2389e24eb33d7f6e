#pragma once

#include <cstdint>

namespace velmora::text {

// The bytes Windows' code page 936 writes for a character, without best-fit substitutes (the
// character must read back as itself): 0 when the code page cannot write it; a value up to
// 0xFF is that single byte; a larger one is two bytes, the lead byte in its high byte.
std::uint16_t Cp936Code(char32_t character);

}  // namespace velmora::text
