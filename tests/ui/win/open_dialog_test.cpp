#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "decodable_jpeg.h"
#include "form_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/temp_dir.h"
#include "support/wide_text_win.h"
#include "ui/win/preview_template.h"
#include "win_test_support.h"

namespace velmora::test {

using namespace form;

namespace {

class OpenDialog : public Win32FormTest {
  protected:
    OpenDialog() {
        for (const char* name : {"a.jpg", "b.JPG", "照片.jpeg"}) {
            WriteFile(dir_ / name, ExifPhoto());
        }
    }
    ui::OpenPictureDialog& Dialog() { return Form().FindOpenDialog("dlgOpenPic"); }

    TempDir dir_;
};

BOOL CALLBACK FindPane(HWND window, LPARAM found) {
    if (::GetDlgCtrlID(window) == ui::win::PreviewTemplate::kPaneId) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND PaneOf(HWND dialog) {
    HWND pane = nullptr;
    ::EnumChildWindows(dialog, FindPane, reinterpret_cast<LPARAM>(&pane));
    return pane;
}

TEST_F(OpenDialog, FullPathsOfTheTypedNamesInTheirOrder) {
    DialogAnswer answer(dir_.Path(), {"照片.jpeg", "a.jpg", "b.JPG"});
    ASSERT_TRUE(Dialog().Execute());
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(Dialog().Files(),
              (std::vector<std::string>{dir_ / "照片.jpeg", dir_ / "a.jpg", dir_ / "b.JPG"}));
}

TEST_F(OpenDialog, OnePhotoIsOneFullPath) {
    DialogAnswer answer(dir_.Path(), {"a.jpg"});
    ASSERT_TRUE(Dialog().Execute());
    EXPECT_EQ(Dialog().Files(), std::vector<std::string>{dir_ / "a.jpg"});
}

TEST_F(OpenDialog, CancelAnswersFalseAndKeepsTheLastSelection) {
    {
        DialogAnswer answer(dir_.Path(), {"a.jpg"});
        ASSERT_TRUE(Dialog().Execute());
    }
    DialogAnswer cancel("", {});
    EXPECT_FALSE(Dialog().Execute());
    EXPECT_TRUE(cancel.Answered());
    EXPECT_EQ(Dialog().Files(), std::vector<std::string>{dir_ / "a.jpg"});
}

// The dialog opens with the keyboard in the file-name box, as a plain open dialog does: typed
// text goes there, not to the picture pane.
TEST_F(OpenDialog, StartsInTheFileNameBox) {
    int focus_id = 0;
    int focus_parent_id = 0;
    DialogAnswer answer(
        [&](HWND dialog) {
            ::Sleep(200);  // let the dialog finish placing its focus
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            if (::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &info) &&
                info.hwndFocus != nullptr) {
                focus_id = ::GetDlgCtrlID(info.hwndFocus);
                focus_parent_id = ::GetDlgCtrlID(::GetParent(info.hwndFocus));
            }
            return false;
        },
        "", {});
    Dialog().Execute();
    ASSERT_TRUE(answer.Answered());
    // The box is an edit of its own (edt1) or the edit inside the name combo box (cmb13).
    EXPECT_TRUE(focus_id == edt1 || focus_parent_id == cmb13)
        << "focus on control " << focus_id << " inside " << focus_parent_id;
}

TEST_F(OpenDialog, FilterOptionsAndPictureSideBySide) {
    struct Seen {
        int filters = 0;
        int selected = -1;
        std::string first_filter;
        bool read_only_box_shown = true;
        bool sizable = false;
        bool pane = false;
        bool pane_right_of_the_files = false;
        HWND owner = nullptr;
    } seen;
    DialogAnswer answer(
        [&](HWND dialog) {
            HWND filter = ::GetDlgItem(dialog, cmb1);
            seen.filters = static_cast<int>(::SendMessageW(filter, CB_GETCOUNT, 0, 0));
            seen.selected = static_cast<int>(::SendMessageW(filter, CB_GETCURSEL, 0, 0));
            wchar_t text[128] = {};
            ::SendMessageW(filter, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
            seen.first_filter = Utf8(text);
            HWND read_only = ::GetDlgItem(dialog, chx1);
            seen.read_only_box_shown = read_only != nullptr && ::IsWindowVisible(read_only);
            seen.sizable = (::GetWindowLongPtrW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0;
            seen.owner = ::GetWindow(dialog, GW_OWNER);
            HWND pane = PaneOf(dialog);
            seen.pane = pane != nullptr && ::IsWindowVisible(pane);
            if (seen.pane) {
                RECT pane_place = PlaceIn(dialog, pane);
                RECT files = PlaceIn(dialog, ::GetDlgItem(dialog, lst1));
                seen.pane_right_of_the_files =
                    pane_place.left >= files.right && pane_place.top < files.bottom;
            }
            return false;
        },
        dir_.Path(), {});
    Dialog().Execute();
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(seen.filters, 4);
    EXPECT_EQ(seen.selected, 0);
    EXPECT_EQ(seen.first_filter, "All Support (*.jpg;*.jpeg)");
    EXPECT_FALSE(seen.read_only_box_shown);
    EXPECT_TRUE(seen.sizable);
    EXPECT_EQ(seen.owner, Window());
    EXPECT_TRUE(seen.pane);
    EXPECT_TRUE(seen.pane_right_of_the_files);
}

// The shell view's list of files in the dialog.
HWND FileList(HWND dialog) {
    return ::FindWindowExW(::GetDlgItem(dialog, lst2), nullptr, L"SysListView32", nullptr);
}

void SelectInList(HWND dialog, int index) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(FileList(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
}

// index -1: every file.
void DeselectInList(HWND dialog, int index) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = 0;
    ::SendMessageW(FileList(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
}

// A click on a file of the list, as the mouse makes it; keys: MK_SHIFT or MK_CONTROL held.
void ClickInList(HWND dialog, int index, WPARAM keys) {
    HWND files = FileList(dialog);
    RECT item{};
    item.left = LVIR_LABEL;
    ::SendMessageW(files, LVM_GETITEMRECT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + 4, (item.top + item.bottom) / 2);
    ::PostMessageW(files, WM_LBUTTONDOWN, keys | MK_LBUTTON, at);
    ::PostMessageW(files, WM_LBUTTONUP, keys, at);
}

int SelectedInList(HWND dialog) {
    return static_cast<int>(::SendMessageW(FileList(dialog), LVM_GETSELECTEDCOUNT, 0, 0));
}

// The selection buffer grows while the dialog is up: the user is not asked a second time.
TEST_F(OpenDialog, SelectingMoreThanTheBufferHoldsGrowsIt) {
    int shown = 0;
    ui::win::OpenDialogCalls calls;
    calls.show = [&shown](OPENFILENAMEW* settings) {
        ++shown;
        return ::GetOpenFileNameW(settings);
    };
    ui::win::Win32OpenPictureDialog dialog(Window(), Form1Layout().open_dialogs.at(0),
                                           App().Errors(), 24, calls);
    DialogAnswer answer(
        [](HWND open) {
            for (int i = 0; i < 3; ++i) {
                SelectInList(open, i);
            }
            ::SendMessageW(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(open, IDOK)));
            return true;
        },
        dir_.Path(), {});
    ASSERT_TRUE(dialog.Execute());
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(shown, 1);
    std::vector<std::string> files = dialog.Files();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
              (std::vector<std::string>{dir_ / "a.jpg", dir_ / "b.JPG", dir_ / "照片.jpeg"}));
}

// The colour in the middle of the picture pane as the pane draws itself, once done accepts it
// or after a while. The preview follows the selection after a short pause.
COLORREF PaneColour(HWND pane, const std::function<bool(COLORREF)>& done) {
    RECT client{};
    ::GetClientRect(pane, &client);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    COLORREF colour = CLR_INVALID;
    for (int tries = 0; tries < 100; ++tries) {
        ::SendMessageW(pane, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
        colour = ::GetPixel(memory, client.right / 2, (client.bottom - 16) / 2);
        if (done(colour)) {
            break;
        }
        ::Sleep(10);
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

// The colour of the empty pane.
COLORREF EmptyPaneColour(HWND pane) {
    return PaneColour(pane, [](COLORREF) { return true; });
}

TEST_F(OpenDialog, PreviewShowsTheSelectedJpeg) {
    TempDir pictures;
    WriteFile(pictures / "red.jpg", RedJpegWithExif());
    COLORREF after = 0;
    DialogAnswer answer(
        [&](HWND dialog) {
            const COLORREF empty = EmptyPaneColour(PaneOf(dialog));
            SelectInList(dialog, 0);
            after = PaneColour(PaneOf(dialog), [&](COLORREF colour) { return colour != empty; });
            return false;
        },
        pictures.Path(), {});
    Dialog().Execute();
    ASSERT_TRUE(answer.Answered());
    EXPECT_NEAR(GetRValue(after), 220, 12);
    EXPECT_NEAR(GetGValue(after), 30, 12);
    EXPECT_NEAR(GetBValue(after), 30, 12);
}

// After a Shift-click has selected several photos, the pane shows the one clicked last (it has
// the keyboard focus), not the first of the selection. When a Ctrl-click then takes that one
// out of the selection, the pane shows the first photo still selected.
TEST_F(OpenDialog, PreviewShowsThePhotoClickedLast) {
    TempDir pictures;
    WriteFile(pictures / "a.jpg", RedJpegWithExif());
    WriteFile(pictures / "b.jpg", BlueJpeg());
    WriteFile(pictures / "c.jpg", BlueJpeg());
    const auto red = [](COLORREF colour) {
        return GetRValue(colour) > 150 && GetBValue(colour) < 100;
    };
    const auto blue = [](COLORREF colour) {
        return GetBValue(colour) > 150 && GetRValue(colour) < 100;
    };
    COLORREF first = 0;
    COLORREF shift_clicked = 0;
    COLORREF after_ctrl_click = 0;
    int selected = 0;
    DialogAnswer answer(
        [&](HWND dialog) {
            HWND pane = PaneOf(dialog);
            ClickInList(dialog, 0, 0);
            first = PaneColour(pane, red);
            ClickInList(dialog, 2, MK_SHIFT);
            shift_clicked = PaneColour(pane, blue);
            selected = SelectedInList(dialog);
            ClickInList(dialog, 2, MK_CONTROL);
            after_ctrl_click = PaneColour(pane, red);
            return false;
        },
        pictures.Path(), {});
    Dialog().Execute();
    ASSERT_TRUE(answer.Answered());
    EXPECT_TRUE(red(first));
    EXPECT_EQ(selected, 3);
    EXPECT_TRUE(blue(shift_clicked)) << std::hex << shift_clicked;
    EXPECT_TRUE(red(after_ctrl_click)) << std::hex << after_ctrl_click;
}

// Selecting several files changes the selection once per file; while the file shown stays the
// same, its picture is decoded once, however many changes came.
TEST_F(OpenDialog, PreviewDecodesOncePerFileShown) {
    TempDir pictures;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        WriteFile(pictures / name, RedJpegWithExif());
    }
    WriteFile(pictures / "z-broken.jpg", "no picture");
    int reads = 0;
    ui::win::OpenDialogCalls calls;
    calls.read_picture = CountingReads(reads);
    ui::win::Win32OpenPictureDialog dialog(Window(), Form1Layout().open_dialogs.at(0),
                                           App().Errors(),
                                           ui::win::Win32OpenPictureDialog::kBufferSize, calls);
    COLORREF empty = 0;
    COLORREF first = 0;
    COLORREF broken = 0;
    DialogAnswer answer(
        [&](HWND open) {
            HWND pane = PaneOf(open);
            empty = EmptyPaneColour(pane);
            for (int i = 0; i < 3; ++i) {
                SelectInList(open, i);
            }
            first = PaneColour(pane, [&](COLORREF colour) { return colour != empty; });
            // More changes that leave c.jpg shown (it has the focus), then another file alone.
            DeselectInList(open, 1);
            SelectInList(open, 1);
            SelectInList(open, 2);
            // Long enough for the preview to look at the selection again: c.jpg is still shown.
            ::Sleep(500);
            DeselectInList(open, -1);
            SelectInList(open, 3);
            broken = PaneColour(pane, [&](COLORREF colour) { return colour == empty; });
            return false;
        },
        pictures.Path(), {});
    dialog.Execute();
    ASSERT_TRUE(answer.Answered());
    EXPECT_NEAR(GetRValue(first), 220, 12);
    EXPECT_EQ(broken, empty);
    EXPECT_EQ(reads, 2);  // c.jpg, then z-broken.jpg
}

}  // namespace
}  // namespace velmora::test
