#pragma once

#include <cstdint>

namespace velmora::engine {

// The first ten bytes of a photo that carries its Exif segment directly behind the
// start-of-image marker. All fields are big-endian in the file and host order here.
struct ExifHead {
    std::uint16_t StartOfImage = 0;  // offset 0: M_SOI
    std::uint16_t FirstMarker = 0;   // offset 2: M_APP1
    std::uint16_t Length = 0;        // offset 4: counts itself and the payload, not the marker
    std::uint32_t Identifier = 0;    // offset 6: EXIF_IDENTIFIER
};

}  // namespace velmora::engine
