#pragma once

#include <cstddef>

namespace velmora::ui {

// What a picture preview needs from a JPEG file's head, found without decoding anything: the
// size of the picture from its frame header, where the small JPEG picture that cameras embed in
// the Exif segment (IFD1's JPEGInterchangeFormat) lies in the file, and how the picture is to be
// turned to stand upright (IFD0's Orientation). The bytes are
// untrusted: every offset read from them is checked against what is there before it is used.
struct JpegHead {
    int width = 0;  // 0: no frame header before the first scan
    int height = 0;
    std::size_t thumbnail_offset = 0;
    std::size_t thumbnail_size = 0;  // 0: none, or one that does not lie inside its segment
    // The Exif orientation, 1 to 8: how the stored rows and columns map to the upright picture
    // (1 as stored, 3 turned half round, 6 and 8 turned a quarter, 2, 4, 5 and 7 mirrored too).
    // The embedded thumbnail is stored the same way as the picture. 1 when absent or invalid.
    int orientation = 1;

    // Whether the upright picture is the stored one turned a quarter (width and height swap).
    bool Transposed() const { return orientation >= 5; }

    // Reads the markers from the start of image up to the first scan; nothing is read past
    // size.
    static JpegHead Read(const unsigned char* data, std::size_t size);
};

}  // namespace velmora::ui
