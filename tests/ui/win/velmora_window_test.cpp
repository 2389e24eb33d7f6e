#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/file_stream.h"
#include "support/jpeg_fixture.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "support/wide_text_win.h"
#include "ui/win/win32_form.h"
#include "velmora_window_fixture.h"
#include "win_test_support.h"

namespace velmora::test {

using namespace engine;

namespace {

// The program's window with three photos in its folder: two with Exif data first, one with a
// JFIF segment before its Exif segment.
class VelmoraWindow : public VelmoraWindowFixture {
  protected:
    VelmoraWindow() {
        WriteFile(dir_ / "b.jpg", ExifPhoto());
        WriteFile(dir_ / "照片.JPG", ExifPhoto());
        WriteFile(dir_ / "c.jpeg", Soi() + JfifSegment() + ExifSegment(40) + Body());
    }

    void SelectAll() {
        DialogAnswer answer(dir_.Path(), {"b.jpg", "照片.JPG", "c.jpeg"});
        Press("btnSelectImages");
        ASSERT_TRUE(answer.Answered());
    }
};

TEST_F(VelmoraWindow, SelectedPhotosListedWithStatusFolderAndIcon) {
    EXPECT_EQ(TextOf(Window()), "Velmora");
    SelectAll();
    EXPECT_EQ(ColumnTexts(List(), 0), (std::vector<std::string>{"b.jpg", "照片.JPG", "c.jpeg"}));
    EXPECT_EQ(ColumnTexts(List(), 1),
              (std::vector<std::string>{"发现隐私数据", "发现隐私数据", "不含隐私数据"}));
    EXPECT_EQ(ColumnTexts(List(), 2), std::vector<std::string>(3, dir_.Path() + "\\"));
    EXPECT_EQ(TextOf(Window()), Title(3, 2));
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    ::SendMessageW(List(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, platform_.SystemShell().FileIconIndex(dir_ / "b.jpg"));
    EXPECT_EQ(ListView_GetImageList(List(), LVSIL_SMALL),
              reinterpret_cast<HIMAGELIST>(platform_.SystemShell().SystemSmallImageList()));
}

TEST_F(VelmoraWindow, CancellingTheDialogStillRebuildsTheTitle) {
    DialogAnswer cancel("", {});
    Press("btnSelectImages");
    ASSERT_TRUE(cancel.Answered());
    EXPECT_EQ(TextOf(Window()), Title(0, 0));
}

TEST_F(VelmoraWindow, ClearingPrivacyStripsEveryPhotoThenEmptyingTheList) {
    SelectAll();
    Press("btnRemoveExif");
    EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>(3, "不含隐私数据"));
    EXPECT_EQ(TextOf(Window()), Title(3, 0));
    // The Exif segment is gone: marker, length and its 100 bytes.
    EXPECT_EQ(ReadFile(dir_ / "b.jpg").size(), ExifPhoto().size() - 104);
    EXPECT_EQ(ReadFile(dir_ / "照片.JPG").size(), ExifPhoto().size() - 104);

    Press("btnClearList");
    EXPECT_EQ(ListView_GetItemCount(List()), 0);
    EXPECT_EQ(TextOf(Window()), "Velmora");
    SelectAll();
    EXPECT_EQ(ListView_GetItemCount(List()), 3);
}

TEST_F(VelmoraWindow, DropsOnTheListAndTheWindowAddRowsAndRebuildTheTitle) {
    Drop(List(), {dir_ / "b.jpg", dir_.Path()});
    EXPECT_EQ(TextOf(Window()), Title(1, 1));
    Drop(Window(), {dir_ / "c.jpeg", dir_ / "b.jpg"});
    EXPECT_EQ(ColumnTexts(List(), 0), (std::vector<std::string>{"b.jpg", "c.jpeg"}));
    EXPECT_EQ(TextOf(Window()), Title(2, 1));
}

// A drop of five photos, the third held open, unshared, by another program (a process of its
// own): the other four are listed in the shell's order, and once the title counts them one box
// names the photo left out.
TEST_F(VelmoraWindow, DropGoesOnPastAPhotoAnotherProgramHolds) {
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) {
        paths.push_back(dir_ / ("照片 " + std::to_string(i) + ".jpg"));
        WriteFile(paths.back(), ExifPhoto());
    }
    HeldByAnotherProcess held(paths[2]);
    ASSERT_TRUE(held.Holding());
    MessageBoxReader box(Window());
    Drop(List(), paths);
    ASSERT_TRUE(box.Done());
    held.Release();

    EXPECT_EQ(ColumnTexts(List(), 0),
              (std::vector<std::string>{"照片 0.jpg", "照片 1.jpg", "照片 3.jpg", "照片 4.jpg"}));
    EXPECT_EQ(box.Text(), HeldPhotoBoxText(paths[2]));
    EXPECT_EQ(box.WatchedText(), Title(4, 4)) << "the box came before the title counted the rows";
    EXPECT_EQ(TextOf(Window()), Title(4, 4));
    EXPECT_EQ(ReadFile(paths[2]), ExifPhoto());
}

// Started with paths ("Open with", "Send to", photos dragged onto the program's icon), the
// program takes them in once the loop runs, as a drop of them: two JPEGs of four (one is no
// JPEG, one is missing), a relative name from the working folder, the title counting them.
TEST_F(VelmoraWindow, CommandLinePathsAreTakenInAsADrop) {
    WriteFile(dir_ / "notes.txt", "not a photo");
    wchar_t was[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, was);
    ASSERT_TRUE(::SetCurrentDirectoryW(Wide(dir_.Path()).c_str()));
    platform_.Win32App().SetCommandLine(L"velmora.exe \"" + Wide(dir_ / "b.jpg") +
                                        L"\" notes.txt \"" + Wide(dir_ / "missing.jpg") +
                                        L"\" 照片.JPG");
    platform_.App().DropCommandLine(form_->Window());
    platform_.Win32App().ProcessMessages();
    ::SetCurrentDirectoryW(was);
    EXPECT_EQ(ColumnTexts(List(), 0), (std::vector<std::string>{"b.jpg", "照片.JPG"}));
    EXPECT_EQ(ColumnTexts(List(), 2), std::vector<std::string>(2, dir_.Path() + "\\"));
    EXPECT_EQ(TextOf(Window()), Title(2, 2));
}

TEST_F(VelmoraWindow, HeaderClicksSortDescendingThenAscending) {
    SelectAll();
    ClickHeader(0);
    EXPECT_EQ(ColumnTexts(List(), 0), (std::vector<std::string>{"照片.JPG", "c.jpeg", "b.jpg"}));
    ClickHeader(0);
    EXPECT_EQ(ColumnTexts(List(), 0), (std::vector<std::string>{"b.jpg", "c.jpeg", "照片.JPG"}));
    ClickHeader(1);
    EXPECT_EQ(ColumnTexts(List(), 1),
              (std::vector<std::string>{"发现隐私数据", "发现隐私数据", "不含隐私数据"}));
    EXPECT_EQ(TextOf(Window()), Title(3, 2));
    // The rows keep their own texts after moving: clearing rewrites each in its place.
    Press("btnRemoveExif");
    EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>(3, "不含隐私数据"));
}

TEST_F(VelmoraWindow, PhotoThatCannotBeOpenedShowsTheErrorBox) {
    // Held open, unshared, as another program holds it; the box names it exactly.
    const std::string path = dir_ / "사진 😀.jpg";
    WriteFile(path, ExifPhoto());
    HANDLE held = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    MessageBoxReader box(Window());
    Drop(List(), {path});
    ::CloseHandle(held);
    ASSERT_TRUE(box.Done());
    EXPECT_EQ(box.Text(), HeldPhotoBoxText(path));
    EXPECT_EQ(box.Caption(), "win_ui_tests");  // the program file's name
    EXPECT_TRUE(box.HasStopIcon());
    EXPECT_FALSE(box.WatchedWasEnabled()) << "the window took input while the error box was up";
    EXPECT_TRUE(::IsWindowEnabled(Window()));
    // The program carries on in its loop.
    Drop(List(), {path});
    EXPECT_EQ(ColumnTexts(List(), 0), std::vector<std::string>{"사진 😀.jpg"});
}

// Photos named in any script, in a folder with a Chinese name, whatever the system's language:
// each is listed with its exact name, status and folder, from a drop and from the dialog, and
// cleaned.
class NamesInEveryScript : public VelmoraWindow {
  protected:
    NamesInEveryScript() {
        MakeFolder(folder_);
        for (const std::string& name : names_) {
            WriteFile(folder_ + "\\" + name, ExifPhoto());
        }
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const std::string& name : names_) {
            paths.push_back(folder_ + "\\" + name);
        }
        return paths;
    }
    void ExpectListedThenCleaned() {
        EXPECT_EQ(ColumnTexts(List(), 0), names_);
        EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>(names_.size(), "发现隐私数据"));
        EXPECT_EQ(ColumnTexts(List(), 2), std::vector<std::string>(names_.size(), folder_ + "\\"));
        Press("btnRemoveExif");
        EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>(names_.size(), "不含隐私数据"));
        EXPECT_EQ(TextOf(Window()), Title(static_cast<int>(names_.size()), 0));
        for (const std::string& path : Paths()) {
            EXPECT_EQ(ReadFile(path).size(), ExifPhoto().size() - 104) << path;
        }
    }

    const std::string folder_ = dir_ / "照片";
    const std::vector<std::string> names_ = {"普通照片.jpg", "淺水灣.jpg",   "사진.jpg",
                                             "😀.jpg",        "Köln_São.jpg", "plain.JPG"};
};

TEST_F(NamesInEveryScript, DroppedListedAndCleaned) {
    Drop(List(), Paths());
    ExpectListedThenCleaned();
}

TEST_F(NamesInEveryScript, PickedInTheDialogListedAndCleaned) {
    DialogAnswer answer(folder_, names_);
    Press("btnSelectImages");
    ASSERT_TRUE(answer.Answered());
    ExpectListedThenCleaned();
}

// Names sort as they did in code page 936 (Chinese in pinyin order, after ASCII), and names it
// cannot write after all of those, by code point.
TEST_F(NamesInEveryScript, SortedByNameInTheCodePageOrder) {
    Drop(List(), Paths());
    ClickHeader(0);  // descending
    ClickHeader(0);  // ascending
    EXPECT_EQ(ColumnTexts(List(), 0),
              (std::vector<std::string>{"Köln_São.jpg", "plain.JPG", "淺水灣.jpg", "普通照片.jpg",
                                        "사진.jpg", "😀.jpg"}));
}

// A path longer than MAX_PATH (260 characters), as a drop from a deep folder brings it.
TEST_F(VelmoraWindow, PathLongerThanMaxPathListedAndCleaned) {
    std::string folder = dir_.Path();
    for (int level = 0; level < 4; ++level) {
        folder += "\\" + std::string(60, static_cast<char>('a' + level)) + "照片";
        MakeFolder(folder);
    }
    const std::string path = folder + "\\사진.jpg";
    ASSERT_GT(path.size(), 260u);
    WriteFile(path, ExifPhoto());
    Drop(List(), {path});
    EXPECT_EQ(ColumnTexts(List(), 0), std::vector<std::string>{"사진.jpg"});
    EXPECT_EQ(ColumnTexts(List(), 2), std::vector<std::string>{folder + "\\"});
    Press("btnRemoveExif");
    EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>{"不含隐私数据"});
    EXPECT_EQ(ReadFile(path).size(), ExifPhoto().size() - 104);
}

#if UINTPTR_MAX == UINT32_MAX
// A 32-bit program cannot hold a photo of 3 GiB (here a sparse file): clearing says so in the
// error box, naming the photo, and leaves it as it was. A 64-bit one holds it, so only a
// 32-bit one runs this test.
TEST_F(VelmoraWindow, PhotoTooLargeToHoldShowsTheErrorBoxAndStaysUntouched) {
    const std::string path = dir_ / "large.jpg";
    const std::string head = Soi() + ExifSegment(100);
    const std::int64_t size = std::int64_t{3} << 30;
    {
        FileStream photo(path, FileStream::Mode::CreateNew);
        photo.Write(head.data(), head.size());
        photo.SetSize(size);
    }
    Drop(List(), {path});
    ASSERT_EQ(ColumnTexts(List(), 1), std::vector<std::string>{"发现隐私数据"});

    MessageBoxReader box(Window());
    Press("btnRemoveExif");
    ASSERT_TRUE(box.Done());
    EXPECT_EQ(box.Text(), TooLargeText(path));
    EXPECT_TRUE(box.HasStopIcon());
    EXPECT_EQ(ColumnTexts(List(), 1), std::vector<std::string>{"发现隐私数据"});
    FileStream photo(path, FileStream::Mode::OpenExisting);
    EXPECT_EQ(photo.Size(), size);
    std::string start(head.size(), '\0');
    photo.Read(&start[0], start.size());
    EXPECT_EQ(start, head);
}
#endif

TEST_F(VelmoraWindow, LinkLabelTurnsBlueAndUnderlinedUnderThePointer) {
    HWND label = static_cast<ui::win::Win32Label*>(form_->lblURL)->Handle();
    const auto colour = [&] {
        HDC dc = ::GetDC(label);
        ::SendMessageW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(label));
        const COLORREF text = ::GetTextColor(dc);
        ::ReleaseDC(label, dc);
        return text;
    };
    EXPECT_EQ(colour(), RGB(0, 128, 128));
    ::SendMessageW(label, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(colour(), RGB(0, 0, 255));
    EXPECT_TRUE(FontOf(label).lfUnderline);
    ::SendMessageW(label, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(colour(), RGB(0, 128, 128));
    EXPECT_FALSE(FontOf(label).lfUnderline);
}

}  // namespace
}  // namespace velmora::test
