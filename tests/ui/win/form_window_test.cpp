/*
 * Checks the main window built from Form1's layout against what that layout asks for: window
 * style, client size and centring, control places and texts, fonts, tab order, the report list's
 * styles and columns, tooltips and the shared system image list, plus GdiFont's fallback face on
 * its own. Every size in the layout is a 96-DPI pixel, so each check scales it with AtDpi and
 * allows ToleranceAt(dpi). The fixture builds and shows a new window for each test. Tests that
 * need the message loop post their input and then pump App().ProcessMessages().
 */
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "support/wide_text_win.h"
#include "ui/win/gdi_font.h"
#include "win_test_support.h"

namespace velmora::test {

using namespace form;

namespace {

using FormWindow = Win32FormTest;

TEST_F(FormWindow, FixedSingleBorderWithoutMaximiseBox) {
    const LONG_PTR style = ::GetWindowLongPtrW(Window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_EQ(TextOf(Window()), "Velmora");
    // The handles are compared directly because GetSysColorBrush hands out the system's own brush
    // for a colour, so an equal handle means the class paints with exactly that brush.
    EXPECT_EQ(reinterpret_cast<HBRUSH>(::GetClassLongPtrW(Window(), GCLP_HBRBACKGROUND)),
              ::GetSysColorBrush(COLOR_BTNFACE));
}

// The layout's pixels are those of a 96-DPI display; the window scales them to the DPI of the
// display it is on (the test runs at 96, 144 and 192).
TEST_F(FormWindow, ClientAreaOfTheLayoutCentredOnTheDesktopWhole) {
    const UINT dpi = DpiOf(Window());
    RECT client{};
    ::GetClientRect(Window(), &client);
    EXPECT_NEAR(client.right, AtDpi(Form1Layout().client_width, dpi), ToleranceAt(dpi));
    EXPECT_NEAR(client.bottom, AtDpi(Form1Layout().client_height, dpi), ToleranceAt(dpi));
    RECT frame{};
    ::GetWindowRect(Window(), &frame);
    // Centred means left plus right equals the screen width: a 400-pixel frame on a 1024-pixel
    // screen spans 312 to 712, and these add up to 1024. The 1 allows for an odd remainder.
    EXPECT_NEAR(frame.left + frame.right, ::GetSystemMetrics(SM_CXSCREEN), 1);
    EXPECT_NEAR(frame.top + frame.bottom, ::GetSystemMetrics(SM_CYSCREEN), 1);
    // Centring alone would still pass for a frame wider than the screen, so each edge is also
    // checked against the screen.
    EXPECT_GE(frame.left, 0);
    EXPECT_GE(frame.top, 0);
    EXPECT_LE(frame.right, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(frame.bottom, ::GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(FormWindow, ControlsWhereTheLayoutPutsThem) {
    const UINT dpi = DpiOf(Window());
    const ui::FormLayout& layout = Form1Layout();
    struct Expected {
        std::string name;
        ui::Bounds bounds;
        std::string text;
    };
    std::vector<Expected> controls;
    for (const auto& button : layout.buttons) {
        controls.push_back({button.name, button.bounds, button.caption});
    }
    for (const auto& label : layout.labels) {
        controls.push_back({label.name, label.bounds, label.caption});
    }
    for (const auto& list : layout.list_views) {
        controls.push_back({list.name, list.bounds, ""});
    }
    // Five controls: the three buttons, the label and the list that are named elsewhere in this
    // file. A layout that adds or drops one fails here instead of going unchecked.
    ASSERT_EQ(controls.size(), 5u);
    for (const Expected& expected : controls) {
        SCOPED_TRACE(expected.name);
        HWND control = Control(expected.name.c_str());
        const RECT place = PlaceIn(Window(), control);
        EXPECT_NEAR(place.left, AtDpi(expected.bounds.left, dpi), ToleranceAt(dpi));
        EXPECT_NEAR(place.top, AtDpi(expected.bounds.top, dpi), ToleranceAt(dpi));
        EXPECT_NEAR(place.right - place.left, AtDpi(expected.bounds.width, dpi), ToleranceAt(dpi));
        EXPECT_NEAR(place.bottom - place.top, AtDpi(expected.bounds.height, dpi), ToleranceAt(dpi));
        EXPECT_EQ(TextOf(control), expected.text);
        EXPECT_TRUE(::IsWindowVisible(control));
    }
}

TEST_F(FormWindow, SongTi12LayoutPixelsAnsiOnTheWindowAndEveryControl) {
    // The layout's 12 is a 96-DPI height, so at 144 DPI it becomes 18. A negative lfHeight asks
    // for the character height without internal leading.
    const int height = AtDpi(12, DpiOf(Window()));
    // The tooltip and the list's header are windows of their own, each with its own font, so they
    // are checked along with the controls.
    std::vector<HWND> windows = {Window(), Form().TooltipHandle()};
    for (const char* name :
         {"btnSelectImages", "btnClearList", "btnRemoveExif", "lblURL", "lvPicList"}) {
        windows.push_back(Control(name));
    }
    windows.push_back(ListView_GetHeader(List().Handle()));
    for (HWND window : windows) {
        SCOPED_TRACE(TextOf(window));
        const LOGFONTW font = FontOf(window);
        EXPECT_EQ(Utf8(font.lfFaceName), "宋体");
        EXPECT_EQ(font.lfHeight, -height);
        EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
    }
    // The face resolves to a font that has the characters (the prefix maps 宋体 to one).
    HDC dc = ::GetDC(Window());
    // The button's own font is selected into a DC so that GetTextFaceW reports the face the font
    // mapper actually chose, not just the name that was asked for.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(
                                         Control("btnSelectImages"), WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, face);
    ::SelectObject(dc, old);
    ::ReleaseDC(Window(), dc);
    EXPECT_EQ(Utf8(face), "宋体");
}

// The face a font draws with, and whether it has glyphs for all of text.
struct Drawn {
    std::string face;
    // Set to false when any character of the text has no glyph in the face.
    bool all_glyphs = false;
};

// The font is selected into a memory DC. With GGI_MARK_NONEXISTING_GLYPHS, GetGlyphIndicesW writes
// 0xFFFF for each character the face lacks, so all_glyphs is true only when no 0xFFFF appears. The
// old object is put back before the DC is deleted.
Drawn DrawnWith(HFONT font, const std::wstring& text) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, face);
    // Glyph indices are WORDs; a wstring of the text's length gives one 16-bit slot per UTF-16
    // unit.
    std::wstring glyphs(text.size(), L'\0');
    ::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                       reinterpret_cast<WORD*>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return {Utf8(face), glyphs.find(wchar_t{0xFFFF}) == std::wstring::npos};
}

// A system without the face asked for (here a face with Latin letters only stands for it)
// gets a Chinese face that draws the texts, not boxes.
TEST(GdiFont, FaceWithoutChineseGivesWayToOneWithIt) {
    // Chinese characters next to Latin ones: a Latin-only face draws the first part as boxes but
    // the second part normally.
    const std::wstring texts = L"清除隐私 velmora.example";
    HFONT latin = ::CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0,
                                0, L"Liberation Sans");
    const Drawn plain = DrawnWith(latin, texts);
    ::DeleteObject(latin);
    // The test only means something when that face exists and lacks the Chinese glyphs. Where the
    // system substitutes another face, or the face covers them, the test is skipped.
    if (plain.face != "Liberation Sans" || plain.all_glyphs) {
        GTEST_SKIP() << "no face with Latin letters only: " << plain.face;
    }
    // Same face name and size, but built through GdiFont, which has to end up with a face that
    // covers the whole text.
    const ui::win::GdiFont font(ui::Font{"Liberation Sans", 12, {}, ui::FontStyle::Plain});
    const Drawn drawn = DrawnWith(font.Handle(), texts);
    EXPECT_TRUE(drawn.all_glyphs) << drawn.face;
    EXPECT_NE(drawn.face, "Liberation Sans");
}

TEST_F(FormWindow, TabWalksListSelectRemoveClear) {
    std::vector<HWND> expected = {Control("lvPicList"), Control("btnSelectImages"),
                                  Control("btnRemoveExif"), Control("btnClearList")};
    for (HWND control : expected) {
        EXPECT_TRUE(::GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP);
    }
    // The list holds the focus as soon as the window is shown.
    EXPECT_EQ(::GetFocus(), expected[0]);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The modulo wraps the last control back to the first, so the item after btnClearList is
        // the list again.
        EXPECT_EQ(::GetNextDlgTabItem(Window(), expected[i], FALSE),
                  expected[(i + 1) % expected.size()]);
    }
    // The keyboard itself: Tab goes through the message loop's dialog navigation.
    ::SetFocus(expected[0]);
    ::PostMessageW(expected[0], WM_KEYDOWN, VK_TAB, 0);
    // The posted Tab moves the focus only once the loop handles it, by exactly one step, from the
    // list to btnSelectImages.
    App().ProcessMessages();
    EXPECT_EQ(::GetFocus(), expected[1]);
}

TEST_F(FormWindow, ReportListViewAsTheLayoutAsks) {
    HWND list = List().Handle();
    const LONG_PTR style = ::GetWindowLongPtrW(list, GWL_STYLE);
    // The view kinds are values of a single bit field rather than separate flags, so the field is
    // masked and then compared.
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_FALSE(style & LVS_SINGLESEL);
    EXPECT_FALSE(style & LVS_EDITLABELS);
    EXPECT_FALSE(style & LVS_NOSORTHEADER);
    // With shared image lists, the list view does not destroy its image lists when it goes away;
    // the system list set later has to outlive the window.
    EXPECT_TRUE(style & LVS_SHAREIMAGELISTS);
    const DWORD extended = ListView_GetExtendedListViewStyle(list);
    EXPECT_TRUE(extended & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(extended & LVS_EX_FLATSB);

    const UINT dpi = DpiOf(Window());
    const auto& columns = Form1Layout().list_views.at(0).columns;
    // The header holds one item per column, so its count is the list's column count.
    ASSERT_EQ(Header_GetItemCount(ListView_GetHeader(list)), static_cast<int>(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        wchar_t text[64] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = text;
        column.cchTextMax = 64;
        ASSERT_TRUE(::SendMessageW(list, LVM_GETCOLUMNW, i, reinterpret_cast<LPARAM>(&column)));
        EXPECT_EQ(Utf8(text), columns[i].caption);
        EXPECT_NEAR(column.cx, AtDpi(columns[i].width, dpi), ToleranceAt(dpi));
    }
}

TEST_F(FormWindow, HintsAsTooltipsOnTheButtonsAndTheList) {
    HWND tips = Form().TooltipHandle();
    ASSERT_NE(tips, nullptr);
    // One tool for each button and one for the list; the label has no hint.
    EXPECT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 4);
    std::vector<std::pair<HWND, std::string>> hints;
    for (const auto& button : Form1Layout().buttons) {
        hints.emplace_back(Control(button.name.c_str()), button.hint);
    }
    hints.emplace_back(List().Handle(), Form1Layout().list_views.at(0).hint);
    for (const auto& [control, hint] : hints) {
        wchar_t text[256] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = Window();
        // A tool is identified by its parent window and its id; here the id is the control's own
        // handle.
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = text;
        ::SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(Utf8(text), hint);
    }
    // The two-line hint breaks at its "\n": the tooltip has a width to wrap at.
    EXPECT_GT(::SendMessageW(tips, TTM_GETMAXTIPWIDTH, 0, 0), 0);
}

TEST_F(FormWindow, HintShowsWhileThePointerRestsOnAButton) {
    HWND button = Control("btnRemoveExif");
    RECT place{};
    ::GetWindowRect(button, &place);
    // The real cursor is moved onto the button as well, so the pointer's actual position agrees
    // with the posted move.
    ASSERT_TRUE(::SetCursorPos(place.left + 10, place.top + 10));
    // Through the queue, as the mouse reaches the button.
    ::PostMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    HWND tips = Form().TooltipHandle();
    // The tooltip shows after a delay driven by the message loop, so messages are pumped until it
    // is visible or the limit of 5000 runs out.
    EXPECT_TRUE(ProcessUntil(
        App(), [&] { return ::IsWindowVisible(tips) != FALSE; }, 5000));
    RECT tip{};
    ::GetWindowRect(tips, &tip);
    // Two lines: taller than two lines of the 12-pixel font.
    EXPECT_GT(tip.bottom - tip.top, 2 * AtDpi(12, DpiOf(Window())));
    ::SetCursorPos(0, 0);
}

// The small system image list is handed to the form as a shared handle, not a copy the form owns.
TEST_F(FormWindow, SharedSystemImagesShownAndNeverDestroyed) {
    auto system = platform_.SystemShell().SystemSmallImageList();
    Form().FindImageList("ImageListSystem").ShareHandle(system);
    EXPECT_EQ(ListView_GetImageList(List().Handle(), LVSIL_SMALL),
              reinterpret_cast<HIMAGELIST>(system));
    const int images = ::ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(system));
    // Destroying the form destroys the list view; an unchanged image count afterwards shows the
    // system list was left alive.
    form_.reset();
    EXPECT_EQ(::ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(system)), images);
}

TEST_F(FormWindow, UnknownComponentNamesRaise) {
    // An unknown name, a name that belongs to another kind of control (the list looked up as a
    // label) and an empty name each throw std::out_of_range.
    EXPECT_THROW(Form().FindButton("btnMissing"), std::out_of_range);
    EXPECT_THROW(Form().FindLabel("lvPicList"), std::out_of_range);
    EXPECT_THROW(Form().FindOpenDialog(""), std::out_of_range);
}

}  // namespace
}  // namespace velmora::test
