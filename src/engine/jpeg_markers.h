#pragma once

#include <cstdint>

namespace velmora::engine {

// The JPEG markers the program reads: the engine's Exif probe, and the picture panes' head
// reader and pick. A marker is the byte kMarkerStart followed by its code; read from the file
// as a big-endian number it is Marker(code).
constexpr std::uint8_t kMarkerStart = 0xFF;  // also a fill byte where it stands before a marker
constexpr std::uint8_t kSoi = 0xD8;          // start of image
constexpr std::uint8_t kApp1 = 0xE1;         // application segment 1, where Exif lives
constexpr std::uint8_t kSos = 0xDA;          // start of scan: the picture's data follows
// The frame headers, which give the picture's size, are the codes kSof0 to kSof15 except kDht,
// kJpg and kDac, which share that range.
constexpr std::uint8_t kSof0 = 0xC0;
constexpr std::uint8_t kSof15 = 0xCF;
constexpr std::uint8_t kDht = 0xC4;  // define Huffman tables
constexpr std::uint8_t kJpg = 0xC8;  // reserved for JPEG extensions
constexpr std::uint8_t kDac = 0xCC;  // define arithmetic coding conditionings

constexpr std::uint16_t Marker(std::uint8_t code) {
    return static_cast<std::uint16_t>(kMarkerStart << 8 | code);
}

constexpr std::uint16_t M_SOI = Marker(kSoi);
constexpr std::uint16_t M_APP1 = Marker(kApp1);
// The four letters "Exif" that open an Exif APP1 segment's payload (two zero bytes follow them).
constexpr std::uint32_t EXIF_IDENTIFIER = 0x45786966;

}  // namespace velmora::engine
