#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "win_test_support.h"

namespace velmora::test {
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
        ::SendMessageA(Label().Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                       MAKELPARAM(x, y));
    }
    // The text colour the form hands the label for painting.
    COLORREF PaintedColour() {
        HDC dc = ::GetDC(Label().Handle());
        ::SendMessageA(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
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
    EXPECT_STREQ(FontOf(Label().Handle()).lfFaceName, "宋体");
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
    EXPECT_TRUE(App().ProcessUntil([&] { return events_.size() >= 2; }, 5000));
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
    ::SendMessageA(Label().Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Label().Handle()),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_HAND));
}

TEST_F(LinkLabel, DrawnInItsColourOverTheButtonFace) {
    Mouse(WM_MOUSEMOVE, 5, 5);
    ::UpdateWindow(Label().Handle());
    // Paint into a bitmap and look for the label's blue among the button face.
    RECT client{};
    ::GetClientRect(Label().Handle(), &client);
    HDC screen = ::GetDC(Label().Handle());
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::SendMessageA(Label().Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    int blue = 0;
    int face = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            const COLORREF pixel = ::GetPixel(memory, x, y);
            blue += GetBValue(pixel) > 200 && GetRValue(pixel) < 100 && GetGValue(pixel) < 100;
            face += pixel == ::GetSysColor(COLOR_BTNFACE);
        }
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(Label().Handle(), screen);
    EXPECT_GT(blue, 20);
    EXPECT_GT(face, client.right * client.bottom / 2);
}

}  // namespace
}  // namespace velmora::test
