#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "support/param_name.h"
#include "support/wide_text_win.h"
#include "win_test_support.h"

namespace velmora::test {

using namespace form;

namespace {

class LinkLabel : public Win32FormTest {
  protected:
    LinkLabel() {
        Label().SetOnClick([this] { events_.push_back("click"); });
        Label().SetOnDblClick([this] { events_.push_back("dblclick"); });
        Label().SetOnMouseEnter([this] {
            events_.push_back("enter");
            Label().SetFontColor(kLinkHoverColor);
            Label().SetFontStyle(ui::FontStyle::Underline);
        });
        Label().SetOnMouseLeave([this] {
            events_.push_back("leave");
            Label().SetFontColor(kLinkColor);
            Label().SetFontStyle(ui::FontStyle::Plain);
        });
    }

    void Mouse(UINT message, int x, int y) {
        ::SendMessageW(Label().Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                       MAKELPARAM(x, y));
    }
    // The text colour the form hands the label for painting.
    COLORREF PaintedColour() {
        HDC dc = ::GetDC(Label().Handle());
        ::SendMessageW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(Label().Handle()));
        const COLORREF colour = ::GetTextColor(dc);
        ::ReleaseDC(Label().Handle(), dc);
        return colour;
    }

    std::vector<std::string> events_;
};

TEST_F(LinkLabel, EnterAndLeaveChangeColourAndUnderline) {
    EXPECT_EQ(PaintedColour(), RGB(0, 128, 128));
    EXPECT_FALSE(FontOf(Label().Handle()).lfUnderline);
    Mouse(WM_MOUSEMOVE, 5, 5);
    Mouse(WM_MOUSEMOVE, 6, 5);  // moving inside enters once
    EXPECT_EQ(PaintedColour(), RGB(0, 0, 255));
    EXPECT_TRUE(FontOf(Label().Handle()).lfUnderline);
    EXPECT_EQ(Utf8(FontOf(Label().Handle()).lfFaceName), "宋体");
    Mouse(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(PaintedColour(), RGB(0, 128, 128));
    EXPECT_FALSE(FontOf(Label().Handle()).lfUnderline);
    EXPECT_EQ(events_, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(LinkLabel, TheSystemReportsThePointerLeaving) {
    RECT place{};
    ::GetWindowRect(Label().Handle(), &place);
    ASSERT_TRUE(::SetCursorPos(place.left + 5, place.top + 5));
    Mouse(WM_MOUSEMOVE, 5, 5);
    ASSERT_TRUE(::SetCursorPos(0, 0));
    EXPECT_TRUE(ProcessUntil(
        App(), [&] { return events_.size() >= 2; }, 5000));
    EXPECT_EQ(events_, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(LinkLabel, ClickCountsOnReleaseOverTheLabel) {
    Mouse(WM_LBUTTONDOWN, 5, 5);
    EXPECT_TRUE(events_.empty());
    Mouse(WM_LBUTTONUP, 6, 6);
    Mouse(WM_LBUTTONDOWN, 5, 5);
    Mouse(WM_LBUTTONUP, 500, 6);  // released away from it
    EXPECT_EQ(events_, std::vector<std::string>{"click"});
}

TEST_F(LinkLabel, DoubleClickClicksFirst) {
    Mouse(WM_LBUTTONDOWN, 5, 5);
    Mouse(WM_LBUTTONUP, 5, 5);
    Mouse(WM_LBUTTONDBLCLK, 5, 5);
    Mouse(WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(events_, (std::vector<std::string>{"click", "dblclick"}));
}

TEST_F(LinkLabel, HandCursor) {
    ::SendMessageW(Label().Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Label().Handle()),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
}

// What the label shows on the screen: the pixels of its window, read back from the window's
// own device context once every pending paint has been done.
struct Painted {
    int blue = 0;          // pixels of the hover colour
    int teal = 0;          // pixels of the link colour
    int face = 0;          // pixels of the button face around the text
    int longest_line = 0;  // the longest horizontal run of text pixels: an underline spans the text
};

enum class Ink { None, Blue, Teal };

Ink InkOf(COLORREF pixel) {
    const int red = GetRValue(pixel);
    const int green = GetGValue(pixel);
    const int blue = GetBValue(pixel);
    if (red < 80 && green < 80 && blue > 180) {
        return Ink::Blue;
    }
    if (red < 60 && green > 90 && green < 170 && blue > 90 && blue < 170) {
        return Ink::Teal;
    }
    return Ink::None;
}

Painted ReadBack(HWND label) {
    ::RedrawWindow(label, nullptr, nullptr, RDW_UPDATENOW);
    RECT client{};
    ::GetClientRect(label, &client);
    HDC window = ::GetDC(label);
    HDC memory = ::CreateCompatibleDC(window);
    HBITMAP bitmap = ::CreateCompatibleBitmap(window, client.right, client.bottom);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
    Painted painted;
    for (int y = 0; y < client.bottom; ++y) {
        int run = 0;
        for (int x = 0; x < client.right; ++x) {
            const Ink ink = InkOf(::GetPixel(memory, x, y));
            painted.blue += ink == Ink::Blue;
            painted.teal += ink == Ink::Teal;
            painted.face += ::GetPixel(memory, x, y) == ::GetSysColor(COLOR_BTNFACE);
            run = ink == Ink::None ? 0 : run + 1;
            painted.longest_line = std::max(painted.longest_line, run);
        }
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(label, window);
    return painted;
}

struct LookCase {
    const char* name;
    std::vector<UINT> mouse;  // what the pointer did before the look is read
    bool blue;
    bool underlined;
};

void PrintTo(const LookCase& value, std::ostream* out) {
    *out << value.name;
}

class LinkLabelLook : public LinkLabel, public testing::WithParamInterface<LookCase> {};

// The look the window paints follows the pointer in the same event: the colour and the
// underline change together, and neither lags behind.
TEST_P(LinkLabelLook, PaintedColourAndUnderline) {
    ReadBack(Label().Handle());
    for (UINT message : GetParam().mouse) {
        Mouse(message, 5, 5);
    }
    const Painted painted = ReadBack(Label().Handle());
    const int text = GetParam().blue ? painted.blue : painted.teal;
    const int other = GetParam().blue ? painted.teal : painted.blue;
    EXPECT_GT(text, 20);
    EXPECT_EQ(other, 0);
    EXPECT_GT(painted.face, 192 * 12 / 2);
    // Characters are at most a few pixels wide in one row; the underline runs under the whole
    // caption, most of the label's 192 pixels.
    if (GetParam().underlined) {
        EXPECT_GT(painted.longest_line, 100);
    } else {
        EXPECT_LT(painted.longest_line, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, LinkLabelLook,
    testing::Values(LookCase{"Untouched", {}, false, false},
                    LookCase{"PointerOver", {WM_MOUSEMOVE}, true, true},
                    LookCase{"PointerLeft", {WM_MOUSEMOVE, WM_MOUSELEAVE}, false, false}),
    RowName());

}  // namespace
}  // namespace velmora::test
