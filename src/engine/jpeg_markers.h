#pragma once

#include <cstdint>

namespace velmora {

// The JPEG markers and the APP1 identifier that the Exif probe looks for, read as big-endian
// numbers from the head of the file.
constexpr std::uint16_t M_SOI = 0xFFD8;                // start of image
constexpr std::uint16_t M_APP1 = 0xFFE1;               // application segment 1, where Exif lives
constexpr std::uint32_t EXIF_IDENTIFIER = 0x45786966;  // the four letters "Exif"

}  // namespace velmora
