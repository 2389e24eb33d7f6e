#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "decodable_jpeg.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"
#include "ui/win/jpeg_head.h"
#include "ui/win/picture_preview.h"

namespace velmora::test {
namespace {

std::string Number(std::uint32_t value, int bytes, bool big_endian) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        const int shift = big_endian ? (bytes - 1 - i) * 8 : i * 8;
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

// Where the thumbnail starts in a photo made by WithThumbnail: SOI, APP1 head, "Exif\0\0" and
// the TIFF structure in front of it.
constexpr std::size_t kThumbnailAt = 2 + 4 + 6 + 44;

// An Exif APP1 segment as a camera writes it: an empty IFD0, and IFD1 pointing at the JPEG
// thumbnail that follows it. length_slack makes the recorded length run past the segment.
std::string ExifWithThumbnail(const std::string& thumbnail, bool big_endian,
                              std::uint32_t length_slack = 0) {
    const auto u16 = [&](std::uint32_t v) { return Number(v, 2, big_endian); };
    const auto u32 = [&](std::uint32_t v) { return Number(v, 4, big_endian); };
    std::string tiff = big_endian ? "MM" : "II";
    tiff += u16(42) + u32(8);
    tiff += u16(0) + u32(14);  // IFD0: no entries, IFD1 next
    tiff += u16(2);
    tiff += u16(0x0201) + u16(4) + u32(1) + u32(44);
    tiff += u16(0x0202) + u16(4) + u32(1) +
            u32(static_cast<std::uint32_t>(thumbnail.size()) + length_slack);
    tiff += u32(0);
    return Segment(0xE1, std::string("Exif\0\0", 6) + tiff + thumbnail);
}

// A frame header of the given size, and a scan no decoder can read.
std::string UndecodableFrame(int width, int height) {
    const std::string frame =
        std::string("\x08", 1) + Number(static_cast<std::uint32_t>(height), 2, true) +
        Number(static_cast<std::uint32_t>(width), 2, true) + std::string("\x01\x01\x11\x00", 4);
    return Segment(0xC0, frame) + "\xFF\xDA" + std::string(40, '\x5A') + "\xFF\xD9";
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
    const ui::win::JpegHead head =
        ui::win::JpegHead::Read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(head.width, GetParam().width);
    EXPECT_EQ(head.height, GetParam().height);
    EXPECT_EQ(head.thumbnail_offset, GetParam().thumbnail_offset);
    EXPECT_EQ(head.thumbnail_size, GetParam().thumbnail_size);
}

const std::string kThumb = RedJpeg();

INSTANTIATE_TEST_SUITE_P(
    Heads, JpegHeadTable,
    testing::Values(
        HeadCase{"PlainJpeg", RedJpeg(), 64, 48, 0, 0},
        HeadCase{"IntelOrder", Soi() + ExifWithThumbnail(kThumb, false) + RedJpeg().substr(2), 64,
                 48, kThumbnailAt, kThumb.size()},
        HeadCase{"MotorolaOrder", Soi() + ExifWithThumbnail(kThumb, true) + RedJpeg().substr(2), 64,
                 48, kThumbnailAt, kThumb.size()},
        // A thumbnail said to run past its segment is no thumbnail; the size is still read.
        HeadCase{"ThumbnailPastTheSegment",
                 Soi() + ExifWithThumbnail(kThumb, false, 1) + RedJpeg().substr(2), 64, 48, 0, 0},
        HeadCase{"ExifWithoutThumbnail", ExifPhoto(), 0, 0, 0, 0},
        HeadCase{"CutInsideTheExifSegment",
                 (Soi() + ExifWithThumbnail(kThumb, false)).substr(0, 40), 0, 0, 0, 0},
        HeadCase{"NoJpeg", "not a picture at all", 0, 0, 0, 0}),
    RowName());

struct ThumbnailCase {
    const char* name;
    int width;  // of the photo, whose own pixels cannot be decoded
    int height;
    int pane;  // square
    bool shown;
};

void PrintTo(const ThumbnailCase& value, std::ostream* out) {
    *out << value.name;
}

class ThumbnailTable : public testing::TestWithParam<ThumbnailCase> {};

// The photo's own scan is unreadable, so a picture shown comes from the 64 x 48 thumbnail.
TEST_P(ThumbnailTable, ShownFromTheThumbnailOnlyWhenItServesThePane) {
    TempDir dir;
    const std::string path = dir / "camera.jpg";
    WriteFile(path, Soi() + ExifWithThumbnail(RedJpeg(), false) +
                        UndecodableFrame(GetParam().width, GetParam().height));
    ui::win::PicturePreview preview;
    EXPECT_TRUE(preview.Show(path, SIZE{GetParam().pane, GetParam().pane}) || !GetParam().shown);
    EXPECT_EQ(preview.HasPicture(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(preview.PictureSize().cx, GetParam().width);
        EXPECT_EQ(preview.PictureSize().cy, GetParam().height);
    }
    EXPECT_EQ(preview.Decodes(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Photos, ThumbnailTable,
    testing::Values(ThumbnailCase{"SameSize", 64, 48, 240, true},
                    // A camera's photo in a small pane: the thumbnail covers what is shown.
                    ThumbnailCase{"LargePhotoSmallPane", 640, 480, 60, true},
                    // Larger on the pane than the thumbnail: the photo itself would be needed.
                    ThumbnailCase{"PaneShowsMore", 200, 150, 240, false},
                    // Another shape (a thumbnail with bands): not shown in the photo's place.
                    ThumbnailCase{"OtherShape", 48, 48, 240, false}),
    RowName());

}  // namespace
}  // namespace velmora::test
