#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "decodable_jpeg.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"
#include "ui/win/picture_preview.h"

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
