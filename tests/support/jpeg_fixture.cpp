#include "support/jpeg_fixture.h"

namespace velmora::test {

std::string Soi() {
    return std::string("\xFF\xD8", 2);
}

std::string Segment(unsigned char marker, const std::string& payload) {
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
    for (std::size_t i = 0; body.size() + 2 < size; ++i) {
        body += static_cast<char>(i * 7 % 255);
    }
    return body + "\xFF\xD9";
}

std::string ExifPhoto(std::size_t payload_size, std::size_t body_size) {
    return Soi() + ExifSegment(payload_size) + Body(body_size);
}

}  // namespace velmora::test
