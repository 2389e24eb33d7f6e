#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "ui/jpeg_head.h"

namespace velmora::test {
namespace {

// A thumbnail as the reader sees it: any bytes, it decodes nothing.
const std::string kThumb = "\xFF\xD8 a small picture \xFF\xD9";
const std::string kFrame = UndecodableFrame(64, 48);

// IFD1 with the thumbnail's two entries and no IFD after it.
std::string Ifd1(bool big_endian, std::uint32_t start, std::uint32_t length) {
    const auto u16 = [&](std::uint32_t v) { return Number(v, 2, big_endian); };
    const auto u32 = [&](std::uint32_t v) { return Number(v, 4, big_endian); };
    return u16(2) + u16(0x0201) + u16(4) + u32(1) + u32(start) + u16(0x0202) + u16(4) + u32(1) +
           u32(length) + u32(0);
}

std::string Photo(const std::string& tiff) {
    return Soi() + Segment(0xE1, std::string("Exif\0\0", 6) + tiff) + kFrame;
}

void PadTo(std::string& tiff, std::size_t size) {
    tiff.resize(size, '\0');
}

// A camera's TIFF structure whose IFD1 says the thumbnail lies at start, length bytes long.
std::string ThumbnailAt(std::uint32_t start, std::uint32_t length, std::uint16_t entries = 2) {
    std::string tiff = "II" + Number(42, 2, false) + Number(8, 4, false);
    tiff += Number(0, 2, false) + Number(14, 4, false);  // IFD0: no entries, IFD1 next
    std::string ifd1 = Ifd1(false, start, length);
    ifd1.replace(0, 2, Number(entries, 2, false));
    return tiff + ifd1 + kThumb;
}

// On a 32-bit build, an IFD0 offset of 2^32 - 1 makes the link to IFD1 wrap around to offset
// 925 (the entry count is then read across the start of the structure as 77): a reader that
// adds to the offset finds the IFD1 planted there and a thumbnail that is not the photo's.
std::string Ifd0WrapsAround() {
    const bool be = true;
    std::string tiff = "MM" + Number(42, 2, be) + Number(0xFFFFFFFFu, 4, be);
    PadTo(tiff, 925);
    tiff += Number(932, 4, be);
    PadTo(tiff, 932);
    tiff += Ifd1(be, 962, static_cast<std::uint32_t>(kThumb.size()));
    return tiff + kThumb;
}

// The same for IFD1 itself: at 2^32 - 1, its 77 entries are read from offset 1 on, where two
// planted entries point at a thumbnail.
std::string Ifd1WrapsAround() {
    const bool be = true;
    const auto u16 = [&](std::uint32_t v) { return Number(v, 2, be); };
    const auto u32 = [&](std::uint32_t v) { return Number(v, 4, be); };
    std::string tiff = "MM" + u16(42) + u32(8) + u16(0) + u32(0xFFFFFFFFu);
    PadTo(tiff, 25);  // entries 2 and 3 of the wrapped IFD lie at 1 + 2 * 12 and 1 + 3 * 12
    tiff += u16(0x0201) + u16(4) + u32(1) + u32(940);
    tiff += u16(0x0202) + u16(4) + u32(1) + u32(static_cast<std::uint32_t>(kThumb.size()));
    PadTo(tiff, 940);
    return tiff + kThumb;
}

struct HeadCase {
    const char* name;
    std::string bytes;
    int width;
    int height;
    std::size_t thumbnail_offset;
    std::size_t thumbnail_size;
};

void PrintTo(const HeadCase& value, std::ostream* out) {
    *out << value.name;
}

class JpegHeadTable : public testing::TestWithParam<HeadCase> {};

TEST_P(JpegHeadTable, SizeAndThumbnail) {
    const std::string& bytes = GetParam().bytes;
    const ui::JpegHead head =
        ui::JpegHead::Read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(head.width, GetParam().width);
    EXPECT_EQ(head.height, GetParam().height);
    EXPECT_EQ(head.thumbnail_offset, GetParam().thumbnail_offset);
    EXPECT_EQ(head.thumbnail_size, GetParam().thumbnail_size);
}

constexpr std::uint32_t kTop = 0xFFFFFFFFu;  // the last offset a 32-bit size_t holds

INSTANTIATE_TEST_SUITE_P(
    Heads, JpegHeadTable,
    testing::Values(
        HeadCase{"PlainJpeg", Soi() + kFrame, 64, 48, 0, 0},
        HeadCase{"IntelOrder", Soi() + ExifWithThumbnail(kThumb, false) + kFrame, 64, 48,
                 kThumbnailAt, kThumb.size()},
        HeadCase{"MotorolaOrder", Soi() + ExifWithThumbnail(kThumb, true) + kFrame, 64, 48,
                 kThumbnailAt, kThumb.size()},
        // A thumbnail said to run past its segment is no thumbnail; the size is still read.
        HeadCase{"ThumbnailPastTheSegment", Soi() + ExifWithThumbnail(kThumb, false, 1) + kFrame,
                 64, 48, 0, 0},
        HeadCase{"ExifWithoutThumbnail", ExifPhoto(), 0, 0, 0, 0},
        HeadCase{"CutInsideTheExifSegment",
                 (Soi() + ExifWithThumbnail(kThumb, false)).substr(0, 40), 0, 0, 0, 0},
        HeadCase{"NoJpeg", "not a picture at all", 0, 0, 0, 0},
        // Offsets and lengths near 4 GiB, which wrap when added to on a 32-bit build.
        HeadCase{"Ifd0AtTheTop", Photo(Ifd0WrapsAround()), 64, 48, 0, 0},
        HeadCase{"Ifd0JustBelowTheTop", Photo(ThumbnailAt(44, 4).replace(4, 4, "\xFE\xFF\xFF\xFF")),
                 64, 48, 0, 0},
        HeadCase{"Ifd1AtTheTop", Photo(Ifd1WrapsAround()), 64, 48, 0, 0},
        HeadCase{"ThumbnailStartAtTheTop",
                 Photo(ThumbnailAt(kTop, static_cast<std::uint32_t>(kThumb.size()))), 64, 48, 0, 0},
        HeadCase{"ThumbnailLengthAtTheTop", Photo(ThumbnailAt(44, kTop)), 64, 48, 0, 0},
        HeadCase{"ThumbnailEndsAtTheTop", Photo(ThumbnailAt(44, kTop - 43)), 64, 48, 0, 0},
        HeadCase{"EntriesPastTheSegment",
                 Photo(ThumbnailAt(44, static_cast<std::uint32_t>(kThumb.size()), 0xFFFF)), 64, 48,
                 0, 0},
        // The planted structures read right where nothing wraps: the thumbnail is found.
        HeadCase{"ThumbnailAtTheEnd",
                 Photo(ThumbnailAt(44, static_cast<std::uint32_t>(kThumb.size()))), 64, 48,
                 kThumbnailAt, kThumb.size()}),
    RowName());

// IFD0 with one entry, the Orientation (tag 0x0112) of the given type, count and value, in
// either byte order.
std::string OrientedPhoto(std::uint16_t value, bool big_endian = false, std::uint16_t type = 3,
                          std::uint32_t count = 1) {
    const auto u16 = [&](std::uint32_t v) { return Number(v, 2, big_endian); };
    const auto u32 = [&](std::uint32_t v) { return Number(v, 4, big_endian); };
    const std::string tiff = (big_endian ? "MM" : "II") + u16(42) + u32(8) + u16(1) + u16(0x0112) +
                             u16(type) + u32(count) + u16(value) + u16(0) + u32(0);
    return Photo(tiff);
}

struct OrientationCase {
    const char* name;
    std::string bytes;
    int orientation;
};

void PrintTo(const OrientationCase& value, std::ostream* out) {
    *out << value.name;
}

class OrientationTable : public testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTable, ReadFromIfd0) {
    const std::string& bytes = GetParam().bytes;
    const ui::JpegHead head =
        ui::JpegHead::Read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(head.orientation, GetParam().orientation);
    EXPECT_EQ(head.width, 64);  // the stored size, whatever the orientation
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, OrientationTable,
    testing::Values(OrientationCase{"None", Photo(ThumbnailAt(44, 4)), 1},
                    OrientationCase{"Upright", OrientedPhoto(1), 1},
                    OrientationCase{"HalfRound", OrientedPhoto(3), 3},
                    OrientationCase{"QuarterRight", OrientedPhoto(6), 6},
                    OrientationCase{"QuarterLeftMotorola", OrientedPhoto(8, true), 8},
                    OrientationCase{"MirroredTransposed", OrientedPhoto(5), 5},
                    OrientationCase{"Zero", OrientedPhoto(0), 1},
                    OrientationCase{"Nine", OrientedPhoto(9), 1},
                    OrientationCase{"NotAShort", OrientedPhoto(6, false, 4), 1},
                    OrientationCase{"TwoValues", OrientedPhoto(6, false, 3, 2), 1},
                    // An IFD0 whose entries would run past the segment says nothing.
                    OrientationCase{"EntriesPastTheSegment",
                                    Photo("II" + Number(42, 2, false) + Number(8, 4, false) +
                                          Number(1, 2, false) + Number(0x0112, 2, false) +
                                          Number(3, 2, false) + Number(1, 2, false)),
                                    1}),
    RowName());

}  // namespace
}  // namespace velmora::test
