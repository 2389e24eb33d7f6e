/*
 * Reads a JPEG's head without decoding the image. JpegHead::Read walks the marker segments after
 * SOI and stops at the first frame header, taking the width and height from it, or at SOS. An Exif
 * APP1 segment met while no thumbnail has been found is handed as a Tiff view to FindThumbnail.
 * FindThumbnail looks in the second image file directory (IFD1) for the embedded thumbnail's
 * offset and length. Every read is checked against the buffer, so a truncated or malformed file
 * gives zeros rather than a read past the end.
 */
#include "ui/win/jpeg_head.h"

#include <cstdint>
#include <cstring>

namespace ui::win {

namespace {

constexpr unsigned char kSoi = 0xD8;
constexpr unsigned char kSos = 0xDA;
constexpr unsigned char kApp1 = 0xE1;
constexpr std::uint16_t kJpegInterchangeFormat = 0x0201;
constexpr std::uint16_t kJpegInterchangeFormatLength = 0x0202;

// A TIFF structure inside the Exif segment, in its own byte order; reads outside it give 0.
class Tiff {
  public:
    Tiff(const unsigned char* data, std::size_t size)
        : data_(data), size_(size), big_endian_(size >= 2 && data[0] == 'M' && data[1] == 'M') {}

    bool Valid() const {
        // The header is the byte-order mark II or MM, then 42 in that order. The 8 bytes also hold
        // the offset of IFD0.
        return size_ >= 8 && (std::memcmp(data_, "II", 2) == 0 || big_endian_) && U16(2) == 42;
    }
    std::uint16_t U16(std::size_t at) const {
        if (at + 2 > size_) {
            return 0;
        }
        return big_endian_ ? static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1])
                           : static_cast<std::uint16_t>(data_[at + 1] << 8 | data_[at]);
    }
    std::uint32_t U32(std::size_t at) const {
        const std::uint32_t first = U16(at);
        const std::uint32_t second = U16(at + 2);
        // Each half already comes from U16 in host order, so only the order of the halves flips.
        // Bytes 01 02 03 04 read big-endian give 0x01020304, and read little-endian give
        // 0x04030201.
        return big_endian_ ? first << 16 | second : second << 16 | first;
    }
    std::size_t Size() const { return size_; }

  private:
    const unsigned char* data_;
    std::size_t size_;
    bool big_endian_;
};

// The thumbnail's place inside the TIFF structure, or {0, 0}.
void FindThumbnail(const Tiff& tiff, std::size_t& offset, std::size_t& size) {
    offset = 0;
    size = 0;
    if (!tiff.Valid()) {
        return;
    }
    const std::size_t ifd0 = tiff.U32(4);
    // An offset below 8 would point into the header itself.
    if (ifd0 < 8 || ifd0 + 2 > tiff.Size()) {
        return;
    }
    // IFD0 is a 2-byte entry count and 12-byte entries, followed by the 4-byte offset of IFD1.
    // With 3 entries at offset 8, that offset is read at 8+2+36 = 46. A read past the end gives 0,
    // which the next check rejects.
    const std::size_t ifd1 = tiff.U32(ifd0 + 2 + std::size_t{tiff.U16(ifd0)} * 12);
    if (ifd1 < 8 || ifd1 + 2 > tiff.Size()) {
        return;
    }
    std::size_t start = 0;
    std::size_t length = 0;
    const std::size_t entries = tiff.U16(ifd1);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd1 + 2 + i * 12;
        // A directory that runs past the data ends the search with no thumbnail.
        if (entry + 12 > tiff.Size()) {
            return;
        }
        const std::uint16_t tag = tiff.U16(entry);
        if (tag == kJpegInterchangeFormat) {
            start = tiff.U32(entry + 8);
        } else if (tag == kJpegInterchangeFormatLength) {
            length = tiff.U32(entry + 8);
        }
    }
    // length is compared with Size minus start rather than start plus length with Size, so a huge
    // length cannot overflow the sum.
    if (start >= 8 && length > 0 && start <= tiff.Size() && length <= tiff.Size() - start) {
        offset = start;
        size = length;
    }
}

bool IsFrameHeader(unsigned char marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

JpegHead JpegHead::Read(const unsigned char* data, std::size_t size) {
    JpegHead head;
    if (size < 4 || data[0] != 0xFF || data[1] != kSoi) {
        return head;
    }
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) {
            return head;
        }
        const unsigned char marker = data[at + 1];
        // A run of 0xFF before a marker is padding. Stepping one byte at a time keeps at on an
        // 0xFF.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == kSos) {
            // Entropy-coded data follows SOS and has no segment lengths to walk, so the walk ends
            // here.
            return head;
        }
        // The big-endian length counts its own two bytes but not the marker, so the segment takes
        // 2 + length bytes from at.
        const std::size_t length = std::size_t{data[at + 2]} << 8 | data[at + 3];
        if (length < 2 || at + 2 + length > size) {
            return head;
        }
        const unsigned char* payload = data + at + 4;
        const std::size_t payload_size = length - 2;
        if (marker == kApp1 && head.thumbnail_size == 0 && payload_size > 6 &&
            std::memcmp(payload, "Exif\0\0", 6) == 0) {
            FindThumbnail(Tiff(payload + 6, payload_size - 6), head.thumbnail_offset,
                          head.thumbnail_size);
            if (head.thumbnail_size > 0) {
                // FindThumbnail gives an offset inside the TIFF data. Adding the marker and length
                // (4) and the Exif header (6) places it in the whole file.
                head.thumbnail_offset += at + 4 + 6;
            }
        } else if (IsFrameHeader(marker) && payload_size >= 5) {
            // After the one-byte sample precision come the height and then the width, each
            // big-endian.
            head.height = payload[1] << 8 | payload[2];
            head.width = payload[3] << 8 | payload[4];
            return head;
        }
        at += 2 + length;
    }
    return head;
}

}  // namespace ui::win
