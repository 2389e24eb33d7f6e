#include "engine.h"
#include "jpeg_markers.h"

namespace {

constexpr std::int64_t kSegmentOffset = 2;  // the segment starts with its marker, behind M_SOI

bool ReadBigEndian16(velmora::FileStream& stream, std::uint16_t& value) {
    unsigned char bytes[2];
    if (stream.Read(bytes, sizeof bytes) != sizeof bytes) {
        return false;
    }
    value = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    return true;
}

bool ReadBigEndian32(velmora::FileStream& stream, std::uint32_t& value) {
    unsigned char bytes[4];
    if (stream.Read(bytes, sizeof bytes) != sizeof bytes) {
        return false;
    }
    value = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
            std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
    return true;
}

// Reads the head field by field; each read follows only when the field before it matched, so a
// file that is not a JPEG costs a two-byte read.
bool ReadExifHead(velmora::FileStream& stream, ExifHead& head) {
    return ReadBigEndian16(stream, head.StartOfImage) && head.StartOfImage == M_SOI &&
           ReadBigEndian16(stream, head.FirstMarker) && head.FirstMarker == M_APP1 &&
           ReadBigEndian16(stream, head.Length) && ReadBigEndian32(stream, head.Identifier) &&
           head.Identifier == EXIF_IDENTIFIER;
}

}  // namespace

bool ProcessExif(const std::string& FileName, const std::string& DestName) {
    velmora::FileStream stream(FileName, velmora::FileStream::Mode::OpenExisting);
    ExifHead head;
    if (!ReadExifHead(stream, head)) {
        return false;
    }
    if (DestName.empty()) {
        return true;
    }
    // The length counts its own two bytes; anything less is malformed and left alone.
    if (head.Length < 2) {
        return false;
    }
    const std::int64_t count = std::int64_t{head.Length} + 2;  // marker, length and payload
    if (DestName == FileName) {
        return CutSegmentInPlace(stream, kSegmentOffset, count);
    }
    return CutSegmentToFile(stream, kSegmentOffset, count, DestName);
}
