#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include "decodable_jpeg.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"
#include "ui/win/picture_preview.h"
#include "win_test_support.h"

namespace velmora::test {
namespace {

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
    int reads = 0;
    ui::win::PicturePreview preview(CountingReads(reads));
    // A fresh pane changes its look exactly when it shows a picture.
    EXPECT_EQ(preview.Show(path, SIZE{GetParam().pane, GetParam().pane}), GetParam().shown);
    EXPECT_EQ(preview.HasPicture(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(preview.PictureSize().cx, GetParam().width);
        EXPECT_EQ(preview.PictureSize().cy, GetParam().height);
    }
    EXPECT_EQ(reads, 1);  // the photo is read once, whether its thumbnail serves or not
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

// A 1 x 1 PNG picture, which GDI+ decodes as readily as a JPEG.
const std::string kPng(
    "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1F\x15\xC4\x89"
    "\0\0\0\x0AIDATx\x9C\x63\0\x01\0\0\x05\0\x01\x0D\x0A\x2D\xB4\0\0\0\0IEND\xAE\x42\x60\x82",
    67);

struct PickCase {
    const char* name;
    const char* file;
    bool jpeg;  // the bytes are a JPEG's, else a PNG's
    bool shown;
};

void PrintTo(const PickCase& value, std::ostream* out) {
    *out << value.name;
}

class PickTable : public testing::TestWithParam<PickCase> {};

// The pane shows the files the window takes in, by their names, whose bytes are a JPEG's.
TEST_P(PickTable, ShowsJpegsNamedAsTheWindowTakesThem) {
    TempDir dir;
    const std::string path = dir / GetParam().file;
    WriteFile(path, GetParam().jpeg ? RedJpeg() : kPng);
    ui::win::PicturePreview preview;
    preview.Show(path, SIZE{120, 120});
    EXPECT_EQ(preview.HasPicture(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Files, PickTable,
                         testing::Values(PickCase{"Jpeg", "a.jpg", true, true},
                                         PickCase{"UpperCaseName", "A.JPEG", true, true},
                                         PickCase{"PngNamedJpg", "a.jpg", false, false},
                                         PickCase{"JpegNamedPng", "a.png", true, false}),
                         RowName());

// Where the picture's red quarter lands in the pane, and the picture's shape as drawn.
struct Painted {
    bool found = false;
    bool portrait = false;
    bool red_left = false;
    bool red_top = false;
};

Painted Paint(const ui::win::PicturePreview& preview, SIZE pane) {
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP canvas = ::CreateCompatibleBitmap(screen, pane.cx, pane.cy);
    HGDIOBJ old = ::SelectObject(memory, canvas);
    const RECT place{0, 0, pane.cx, pane.cy};
    preview.Draw(memory, place);
    // The picture's box (red or blue pixels) and the middle of its red pixels.
    LONG left = pane.cx, top = pane.cy, right = -1, bottom = -1;
    double red_x = 0, red_y = 0;
    int reds = 0;
    for (LONG y = 0; y < pane.cy; ++y) {
        for (LONG x = 0; x < pane.cx; ++x) {
            const COLORREF c = ::GetPixel(memory, x, y);
            const bool red = GetRValue(c) > 150 && GetBValue(c) < 100;
            const bool blue = GetBValue(c) > 150 && GetRValue(c) < 100;
            if (red || blue) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
            if (red) {
                red_x += static_cast<double>(x);
                red_y += static_cast<double>(y);
                ++reds;
            }
        }
    }
    ::SelectObject(memory, old);
    ::DeleteObject(canvas);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    Painted painted;
    if (reds == 0 || right < left) {
        return painted;
    }
    painted.found = true;
    painted.portrait = bottom - top > right - left;
    painted.red_left = red_x / reds < static_cast<double>(left + right) / 2;
    painted.red_top = red_y / reds < static_cast<double>(top + bottom) / 2;
    return painted;
}

struct OrientationCase {
    const char* name;
    std::uint16_t orientation;
    bool portrait;
    bool red_left;
    bool red_top;
};

void PrintTo(const OrientationCase& value, std::ostream* out) {
    *out << value.name;
}

class OrientationTable : public testing::TestWithParam<OrientationCase> {};

// The picture is turned as its Exif orientation says, whether the photo itself is decoded or its
// embedded thumbnail stands in; the size under it is the upright picture's.
TEST_P(OrientationTable, PaneShowsThePhotoUpright) {
    TempDir dir;
    const std::string whole = dir / "whole.jpg";
    WriteFile(whole, WithSegmentFirst(CornerJpeg(), ExifWithOrientation(GetParam().orientation)));
    const std::string camera = dir / "camera.jpg";
    WriteFile(camera, Soi() + ExifWithOrientation(GetParam().orientation, CornerJpeg()) +
                          UndecodableFrame(640, 480));
    // The camera's thumbnail stands in only where it covers the pane's picture: a small pane.
    for (const auto& [path, width, height, side] :
         {std::tuple{whole, 64, 48, 120}, std::tuple{camera, 640, 480, 60}}) {
        SCOPED_TRACE(path);
        const SIZE pane{side, side};
        ui::win::PicturePreview preview;
        preview.Show(path, pane);
        ASSERT_TRUE(preview.HasPicture());
        EXPECT_EQ(preview.PictureSize().cx, GetParam().portrait ? height : width);
        EXPECT_EQ(preview.PictureSize().cy, GetParam().portrait ? width : height);
        const Painted painted = Paint(preview, pane);
        ASSERT_TRUE(painted.found);
        EXPECT_EQ(painted.portrait, GetParam().portrait);
        EXPECT_EQ(painted.red_left, GetParam().red_left);
        EXPECT_EQ(painted.red_top, GetParam().red_top);
    }
}

// The stored picture has its red quarter top left; each orientation says where it belongs.
INSTANTIATE_TEST_SUITE_P(Orientations, OrientationTable,
                         testing::Values(OrientationCase{"AsStored", 1, false, true, true},
                                         OrientationCase{"Mirrored", 2, false, false, true},
                                         OrientationCase{"HalfRound", 3, false, false, false},
                                         OrientationCase{"Upturned", 4, false, true, false},
                                         OrientationCase{"Transposed", 5, true, true, true},
                                         OrientationCase{"QuarterRight", 6, true, false, true},
                                         OrientationCase{"Transversed", 7, true, false, false},
                                         OrientationCase{"QuarterLeft", 8, true, true, false},
                                         OrientationCase{"InvalidAsStored", 9, false, true, true}),
                         RowName());

}  // namespace
}  // namespace velmora::test
