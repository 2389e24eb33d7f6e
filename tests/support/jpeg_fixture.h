#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora::test {

// Byte strings for photo heads built in the tests. None of them needs to decode as a picture:
// the engine only reads the head.

// FF D8: start of image.
std::string Soi();
// A segment: FF <marker>, a big-endian length that counts itself and the payload, the payload.
std::string Segment(unsigned char marker, const std::string& payload);
// An Exif APP1 segment ("Exif" 00 00 and filler) whose length field counts payload_size + 2.
std::string ExifSegment(std::size_t payload_size);
// A JFIF APP0 segment.
std::string JfifSegment();
// Some bytes that stand for the rest of a JPEG: a quantisation table segment, scan data, FF D9.
std::string Body(std::size_t size = 64);
// A photo whose Exif segment stands first: SOI, Exif APP1 (payload_size), body.
std::string ExifPhoto(std::size_t payload_size = 100, std::size_t body_size = 64);

// value as a number of bytes (2 or 4) in the given byte order.
std::string Number(std::uint32_t value, int bytes, bool big_endian);
// An Exif APP1 segment as a camera writes it: an empty IFD0, and IFD1 pointing at the JPEG
// thumbnail that follows it. length_slack makes the recorded length run past the segment.
std::string ExifWithThumbnail(const std::string& thumbnail, bool big_endian,
                              std::uint32_t length_slack = 0);
// Where the thumbnail starts in SOI + ExifWithThumbnail(): SOI, APP1 head, "Exif\0\0" and the
// TIFF structure in front of it.
constexpr std::size_t kThumbnailAt = 2 + 4 + 6 + 44;
// A frame header of the given size, and a scan no decoder can read.
// An Exif APP1 segment whose IFD0 holds the Orientation (1 to 8, or any value to test a reader
// with), and whose IFD1 points at thumbnail when one is given.
std::string ExifWithOrientation(std::uint16_t orientation, const std::string& thumbnail = "",
                                bool big_endian = false);
// A JPEG's bytes with segment put right behind its start-of-image marker.
std::string WithSegmentFirst(const std::string& jpeg, const std::string& segment);
std::string UndecodableFrame(int width, int height);

}  // namespace velmora::test
