#include "engine.h"
#include "jpeg_markers.h"

namespace velmora::engine {

namespace {

constexpr std::int64_t kSegmentOffset = 2;  // the segment starts with its marker, behind M_SOI
constexpr std::size_t kHeadSize = 10;       // SOI, first marker, length, identifier

std::uint16_t BigEndian16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Reads the head with one call and tests it field by field, each test only when the one before
// passed and only on bytes the file has: a file that is not a JPEG is answered after its first
// two bytes, and a file shorter than the head never matches.
bool ReadExifHead(FileStream& stream, ExifHead& head) {
    unsigned char bytes[kHeadSize];
    const std::size_t got = stream.Read(bytes, sizeof bytes);
    if (got < 2) {
        return false;
    }
    head.StartOfImage = BigEndian16(bytes);
    if (head.StartOfImage != M_SOI || got < 4) {
        return false;
    }
    head.FirstMarker = BigEndian16(bytes + 2);
    if (head.FirstMarker != M_APP1 || got < kHeadSize) {
        return false;
    }
    head.Length = BigEndian16(bytes + 4);
    head.Identifier = BigEndian32(bytes + 6);
    return head.Identifier == EXIF_IDENTIFIER;
}

}  // namespace

bool ProcessExif(const std::string& FileName, const std::string& DestName) {
    FileStream stream(FileName, FileStream::Mode::OpenExisting);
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

}  // namespace velmora::engine
