#pragma once

#include <cstddef>

namespace ui {

// What a picture preview needs from a JPEG file's head, found without decoding anything: the
// size of the picture from its frame header, and where the small JPEG picture that cameras
// embed in the Exif segment (IFD1's JPEGInterchangeFormat) lies in the file. The bytes are
// untrusted: every offset read from them is checked against what is there before it is used.
struct JpegHead {
    int width = 0;  // 0: no frame header before the first scan
    int height = 0;
    std::size_t thumbnail_offset = 0;
    std::size_t thumbnail_size = 0;  // 0: none, or one that does not lie inside its segment

    // Reads the markers from the start of image up to the first scan; nothing is read past
    // size.
    static JpegHead Read(const unsigned char* data, std::size_t size);
};

}  // namespace ui
