#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decodable_jpeg.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"
#include "support/wide_text_win.h"
#include "ui/win/picture_preview.h"
#include "velmora_window_fixture.h"
#include "win_test_support.h"

namespace velmora::test {

namespace {

// A folder whose name ends in a dot or a space (written by another system onto a stick or a
// share) beside the folder whose name lacks it. The system's usual reading of a path drops the
// dot or the space, and so names the other folder's photo.
enum class Given {
    kDrop,         // its full path dropped on the list
    kCommandLine,  // on the command line, relative to the working folder
    kDialog        // in the open dialog, typed relative to the folder it shows
};

struct LookAlike {
    const char* name;
    const char* folder;  // the photo's folder
    Given given;
};

void PrintTo(const LookAlike& value, std::ostream* out) {
    *out << value.name;
}

class ExactPath : public VelmoraWindowFixture, public testing::WithParamInterface<LookAlike> {};

// The photo given is the one listed, under its own folder, and the one cleared; the photo in
// the look-alike folder is never touched.
TEST_P(ExactPath, PhotoGivenIsTheOneCleared) {
    const std::string folder = dir_ / GetParam().folder;
    const std::string look_alike = dir_ / "dir";
    MakeFolder(folder);
    MakeFolder(look_alike);
    WriteFile(folder + "\\p.jpg", ExifPhoto());
    WriteFile(look_alike + "\\p.jpg", ExifPhoto());

    const std::string relative = std::string(GetParam().folder) + "\\p.jpg";
    if (GetParam().given == Given::kCommandLine) {
        wchar_t was[MAX_PATH] = {};
        ::GetCurrentDirectoryW(MAX_PATH, was);
        ASSERT_TRUE(::SetCurrentDirectoryW(Wide(dir_.Path()).c_str()));
        platform_.Win32App().SetCommandLine(L"velmora.exe \"" + Wide(relative) + L"\"");
        platform_.App().DropCommandLine(form_->Window());
        platform_.Win32App().ProcessMessages();
        ::SetCurrentDirectoryW(was);
    } else if (GetParam().given == Given::kDialog) {
        DialogAnswer answer(dir_.Path(), {relative});
        Press("btnSelectImages");
        ASSERT_TRUE(answer.Answered());
    } else {
        Drop(List(), {folder + "\\p.jpg"});
    }
    ASSERT_EQ(ColumnTexts(List(), 0), std::vector<std::string>{"p.jpg"});
    EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>{"发现隐私数据"});
    EXPECT_EQ(ColumnTexts(List(), 2), std::vector<std::string>{folder + "\\"});

    Press("btnRemoveExif");
    EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>{"不含隐私数据"});
    EXPECT_EQ(ReadFile(folder + "\\p.jpg"), Soi() + Body());
    EXPECT_EQ(ReadFile(look_alike + "\\p.jpg"), ExifPhoto());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ExactPath,
    testing::Values(LookAlike{"TrailingDotDropped", "dir.", Given::kDrop},
                    LookAlike{"TrailingSpaceDropped", "dir ", Given::kDrop},
                    LookAlike{"TrailingDotOnTheCommandLine", "dir.", Given::kCommandLine},
                    LookAlike{"TrailingSpaceOnTheCommandLine", "dir ", Given::kCommandLine},
                    LookAlike{"TrailingDotInTheDialog", "dir.", Given::kDialog}),
    RowName());

// The open dialog's picture pane shows the selected photo, not its look-alike: here the one
// in "dir." shows from its thumbnail, and the one in "dir" would show nothing.
TEST(ExactPathPreview, ShowsThePhotoOfTheFolderGiven) {
    TempDir dir;
    MakeFolder(dir / "dir.");
    MakeFolder(dir / "dir");
    WriteFile(dir / "dir.\\p.jpg",
              Soi() + ExifWithThumbnail(RedJpeg(), false) + UndecodableFrame(64, 48));
    WriteFile(dir / "dir\\p.jpg",
              Soi() + ExifWithThumbnail(RedJpeg(), false) + UndecodableFrame(200, 150));
    ui::win::PicturePreview preview;
    EXPECT_TRUE(preview.Show(dir / "dir.\\p.jpg", SIZE{240, 240}));
    EXPECT_EQ(preview.PictureSize().cx, 64);
}

}  // namespace
}  // namespace velmora::test
