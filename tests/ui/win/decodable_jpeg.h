#pragma once

#include <cstddef>
#include <string>

namespace velmora::test {

// A real 64 x 48 JPEG of one red colour (220, 30, 30), small enough to keep in the source.
std::string RedJpeg();
// The same of one blue colour (30, 30, 220).
std::string BlueJpeg();
// A real 64 x 48 JPEG, blue (30, 30, 220) with its top-left quarter red (220, 30, 30): where the
// red quarter lands shows how the picture was turned.
std::string CornerJpeg();
// The same picture with an Exif APP1 segment of payload_size bytes right after its
// start-of-image marker, as a camera writes it.
std::string RedJpegWithExif(std::size_t payload_size = 100);

}  // namespace velmora::test
