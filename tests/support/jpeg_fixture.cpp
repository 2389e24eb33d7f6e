/*
 * Builds JPEG head bytes out of Segment, which adds the marker and the self-counting length.
 * ExifPhoto stacks SOI, a filler Exif segment and Body. The two Exif builders lay out a TIFF
 * structure by hand in either byte order, so their offsets are fixed numbers.
 */
#include "support/jpeg_fixture.h"

namespace velmora::test {

std::string Soi() {
    return std::string("\xFF\xD8", 2);
}

std::string Segment(unsigned char marker, const std::string& payload) {
    // The length counts its own two bytes: a 14-byte payload gives 16, written as 00 10.
    const std::size_t length = payload.size() + 2;
    std::string segment;
    segment += '\xFF';
    segment += static_cast<char>(marker);
    segment += static_cast<char>((length >> 8) & 0xFF);
    segment += static_cast<char>(length & 0xFF);
    return segment + payload;
}

std::string ExifSegment(std::size_t payload_size) {
    std::string payload = std::string("Exif\0\0", 6);
    // Filler continues from index 6, so the first filler byte is 'a' + 6, 'g'. A payload_size
    // below 6 is cut by the resize, header included.
    for (std::size_t i = payload.size(); i < payload_size; ++i) {
        payload += static_cast<char>('a' + i % 26);
    }
    payload.resize(payload_size);
    return Segment(0xE1, payload);
}

std::string JfifSegment() {
    return Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
}

std::string Body(std::size_t size) {
    std::string body = Segment(0xDB, std::string(65, '\x10'));
    // The loop stops when adding FF D9 would reach size. The table segment alone is 69 bytes, so
    // any size below 71, including the default 64, still gives 71 bytes.
    for (std::size_t i = 0; body.size() + 2 < size; ++i) {
        // i * 7 % 255 stays within 0 to 254, so no filler byte is FF and none can look like a
        // marker.
        body += static_cast<char>(i * 7 % 255);
    }
    return body + "\xFF\xD9";
}

std::string ExifPhoto(std::size_t payload_size, std::size_t body_size) {
    return Soi() + ExifSegment(payload_size) + Body(body_size);
}

std::string Number(std::uint32_t value, int bytes, bool big_endian) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        const int shift = big_endian ? (bytes - 1 - i) * 8 : i * 8;
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

std::string ExifWithThumbnail(const std::string& thumbnail, bool big_endian,
                              std::uint32_t length_slack) {
    const auto u16 = [&](std::uint32_t v) { return Number(v, 2, big_endian); };
    const auto u32 = [&](std::uint32_t v) { return Number(v, 4, big_endian); };
    std::string tiff = big_endian ? "MM" : "II";
    // TIFF header: byte order, 42, and the offset 8 of IFD0.
    tiff += u16(42) + u32(8);
    // 2 + 4 + 6 + 44 = 56, matching kThumbnailAt, which depends on this exact layout.
    tiff += u16(0) + u32(14);  // IFD0: no entries, IFD1 next
    tiff += u16(2);
    // IFD1 is 2 bytes of count, two 12-byte entries and a 4-byte next offset, ending at 14 + 30 =
    // 44; that is where the thumbnail is appended.
    tiff += u16(0x0201) + u16(4) + u32(1) + u32(44);
    tiff += u16(0x0202) + u16(4) + u32(1) +
            u32(static_cast<std::uint32_t>(thumbnail.size()) + length_slack);
    // A next-IFD offset of 0 ends the chain after IFD1.
    tiff += u32(0);
    return Segment(0xE1, std::string("Exif\0\0", 6) + tiff + thumbnail);
}

std::string ExifWithOrientation(std::uint16_t orientation, const std::string& thumbnail,
                                bool big_endian) {
    const auto u16 = [&](std::uint32_t v) { return Number(v, 2, big_endian); };
    const auto u32 = [&](std::uint32_t v) { return Number(v, 4, big_endian); };
    std::string tiff = big_endian ? "MM" : "II";
    tiff += u16(42) + u32(8);
    // IFD0 at 8: the Orientation, a SHORT held in the entry's value field; IFD1 at 26 or none.
    tiff += u16(1) + u16(0x0112) + u16(3) + u32(1) + u16(orientation) + u16(0);
    // IFD0 ends at 8 + 2 + 12 + 4 = 26. Without a thumbnail this offset is 0 and the chain stops.
    tiff += u32(thumbnail.empty() ? 0 : 26);
    if (!thumbnail.empty()) {
        tiff += u16(2);
        // IFD1 at 26 is 30 bytes long, so the thumbnail starts at 56.
        tiff += u16(0x0201) + u16(4) + u32(1) + u32(56);
        tiff += u16(0x0202) + u16(4) + u32(1) + u32(static_cast<std::uint32_t>(thumbnail.size()));
        tiff += u32(0) + thumbnail;
    }
    return Segment(0xE1, std::string("Exif\0\0", 6) + tiff);
}

std::string WithSegmentFirst(const std::string& jpeg, const std::string& segment) {
    // Assumes the first two bytes of jpeg are its SOI marker.
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

std::string UndecodableFrame(int width, int height) {
    // SOF0 payload: precision 8, then height and width big-endian, then one component (id 1,
    // sampling 1x1, table 0).
    const std::string frame =
        std::string("\x08", 1) + Number(static_cast<std::uint32_t>(height), 2, true) +
        Number(static_cast<std::uint32_t>(width), 2, true) + std::string("\x01\x01\x11\x00", 4);
    // The FF DA marker is written bare, with no length or scan header, before 40 bytes of 5A and
    // the end marker.
    return Segment(0xC0, frame) + "\xFF\xDA" + std::string(40, '\x5A') + "\xFF\xD9";
}

}  // namespace velmora::test
