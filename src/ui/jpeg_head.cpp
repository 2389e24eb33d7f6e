#include "ui/jpeg_head.h"

#include <cstdint>
#include <cstring>

#include "engine/jpeg_markers.h"

namespace velmora::ui {

namespace {

using engine::EXIF_IDENTIFIER;
using engine::kApp1;
using engine::kMarkerStart;
using engine::kSoi;
using engine::kSos;

constexpr std::uint16_t kJpegInterchangeFormat = 0x0201;
constexpr std::uint16_t kJpegInterchangeFormatLength = 0x0202;
constexpr std::uint16_t kOrientation = 0x0112;
constexpr std::uint16_t kShort = 3;
constexpr std::size_t kIfdEntry = 12;  // tag, type, count, value

// Whether count bytes at `at` lie inside size bytes. Written as a subtraction: at and count
// come from the file and may be anything, and a sum of them can wrap around on a 32-bit build.
bool Inside(std::size_t at, std::size_t count, std::size_t size) {
    return count <= size && at <= size - count;
}

// A TIFF structure inside the Exif segment, in its own byte order; reads outside it give 0.
class Tiff {
  public:
    Tiff(const unsigned char* data, std::size_t size)
        : data_(data), size_(size), big_endian_(size >= 2 && data[0] == 'M' && data[1] == 'M') {}

    bool Valid() const {
        return size_ >= 8 && (std::memcmp(data_, "II", 2) == 0 || big_endian_) && U16(2) == 42;
    }
    std::uint16_t U16(std::size_t at) const {
        if (!Inside(at, 2, size_)) {
            return 0;
        }
        return big_endian_ ? static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1])
                           : static_cast<std::uint16_t>(data_[at + 1] << 8 | data_[at]);
    }
    std::uint32_t U32(std::size_t at) const {
        if (!Inside(at, 4, size_)) {
            return 0;
        }
        const std::uint32_t first = U16(at);
        const std::uint32_t second = U16(at + 2);
        return big_endian_ ? first << 16 | second : second << 16 | first;
    }
    std::size_t Size() const { return size_; }

    // Whether an IFD with its entry count lies at offset, behind the 8-byte header.
    bool HasIfd(std::size_t offset) const { return offset >= 8 && Inside(offset, 2, size_); }
    // Where the IFD at offset keeps the offset of the next one, or 0 when that lies outside.
    std::size_t NextIfdLink(std::size_t offset) const {
        const std::size_t entries = U16(offset);
        const std::size_t link = offset + 2;  // inside, by HasIfd
        if (entries > (size_ - link) / kIfdEntry) {
            return 0;
        }
        return link + entries * kIfdEntry;
    }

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
    if (!tiff.HasIfd(ifd0)) {
        return;
    }
    const std::size_t link = tiff.NextIfdLink(ifd0);
    const std::size_t ifd1 = link != 0 ? tiff.U32(link) : 0;
    if (!tiff.HasIfd(ifd1)) {
        return;
    }
    const std::size_t entries = tiff.U16(ifd1);
    if (entries > (tiff.Size() - ifd1 - 2) / kIfdEntry) {
        return;  // the entries run past the segment
    }
    std::size_t start = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd1 + 2 + i * kIfdEntry;
        const std::uint16_t tag = tiff.U16(entry);
        if (tag == kJpegInterchangeFormat) {
            start = tiff.U32(entry + 8);
        } else if (tag == kJpegInterchangeFormatLength) {
            length = tiff.U32(entry + 8);
        }
    }
    if (start >= 8 && length > 0 && Inside(start, length, tiff.Size())) {
        offset = start;
        size = length;
    }
}

// IFD0's Orientation, 1 to 8, or 1 when it is missing or not a valid SHORT.
int FindOrientation(const Tiff& tiff) {
    if (!tiff.Valid()) {
        return 1;
    }
    const std::size_t ifd0 = tiff.U32(4);
    if (!tiff.HasIfd(ifd0)) {
        return 1;
    }
    const std::size_t entries = tiff.U16(ifd0);
    if (entries > (tiff.Size() - ifd0 - 2) / kIfdEntry) {
        return 1;  // the entries run past the segment
    }
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd0 + 2 + i * kIfdEntry;
        if (tiff.U16(entry) == kOrientation) {
            const std::uint16_t value = tiff.U16(entry + 8);
            const bool valid = tiff.U16(entry + 2) == kShort && tiff.U32(entry + 4) == 1 &&
                               value >= 1 && value <= 8;
            return valid ? value : 1;
        }
    }
    return 1;
}

bool IsFrameHeader(unsigned char code) {
    return code >= engine::kSof0 && code <= engine::kSof15 && code != engine::kDht &&
           code != engine::kJpg && code != engine::kDac;
}

// Whether an APP1 payload of size bytes opens as an Exif segment's: "Exif" and two zero bytes.
bool IsExifPayload(const unsigned char* payload, std::size_t size) {
    if (size < 6) {
        return false;
    }
    const std::uint32_t identifier = std::uint32_t{payload[0]} << 24 |
                                     std::uint32_t{payload[1]} << 16 |
                                     std::uint32_t{payload[2]} << 8 | payload[3];
    return identifier == EXIF_IDENTIFIER && payload[4] == 0 && payload[5] == 0;
}

}  // namespace

JpegHead JpegHead::Read(const unsigned char* data, std::size_t size) {
    JpegHead head;
    if (size < 4 || data[0] != kMarkerStart || data[1] != kSoi) {
        return head;
    }
    std::size_t at = 2;
    bool exif_read = false;  // the first Exif segment gives the orientation
    while (Inside(at, 4, size)) {
        if (data[at] != kMarkerStart) {
            return head;
        }
        const unsigned char marker = data[at + 1];
        if (marker == kMarkerStart) {  // fill byte
            ++at;
            continue;
        }
        if (marker == kSos) {
            return head;
        }
        const std::size_t length = std::size_t{data[at + 2]} << 8 | data[at + 3];
        if (length < 2 || !Inside(at + 2, length, size)) {
            return head;
        }
        const std::size_t payload_at = at + 4;
        const unsigned char* payload = data + payload_at;
        const std::size_t payload_size = length - 2;
        if (marker == kApp1 && head.thumbnail_size == 0 && payload_size > 6 &&
            IsExifPayload(payload, payload_size)) {
            const Tiff tiff(payload + 6, payload_size - 6);
            if (!exif_read) {
                head.orientation = FindOrientation(tiff);
                exif_read = true;
            }
            FindThumbnail(tiff, head.thumbnail_offset, head.thumbnail_size);
            if (head.thumbnail_size > 0) {
                head.thumbnail_offset += payload_at + 6;
            }
        } else if (IsFrameHeader(marker) && payload_size >= 5) {
            head.height = payload[1] << 8 | payload[2];
            head.width = payload[3] << 8 | payload[4];
            return head;
        }
        at += 2 + length;
    }
    return head;
}

}  // namespace velmora::ui
