#include <windows.h>

#include <commctrl.h>
#include <commoncontrols.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "form_fixture.h"
#include "win_test_support.h"

namespace velmora::test {

using namespace form;

namespace {

// The window at the scale of the display it is on, and on its move to a display of another
// scale. The test program runs at 100%, 150% and 200% (96, 144 and 192 DPI).
using DisplayScale = Win32FormTest;

int IconWidth(HIMAGELIST list) {
    int width = 0;
    int height = 0;
    ::ImageList_GetIconSize(list, &width, &height);
    return width;
}

// The system's icon lists of every size.
std::vector<HIMAGELIST> SystemIconLists() {
    std::vector<HIMAGELIST> lists;
    for (int kind : {SHIL_LARGE, SHIL_SMALL, SHIL_EXTRALARGE, SHIL_SYSSMALL}) {
        IImageList* list = nullptr;
        if (SUCCEEDED(
                ::SHGetImageList(kind, __uuidof(IImageList), reinterpret_cast<void**>(&list)))) {
            lists.push_back(reinterpret_cast<HIMAGELIST>(list));
            list->Release();
        }
    }
    return lists;
}

// The prefix has the scale the run asks for (scripts/wine-env): without it, the runs at 150% and
// 200% would test 100% once more.
TEST_F(DisplayScale, WindowIsAtTheDisplaysScale) {
    const char* asked = std::getenv("VELMORA_DPI");
    const UINT expected = asked != nullptr ? static_cast<UINT>(std::atoi(asked)) : 96;
    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(static_cast<UINT>(::GetDeviceCaps(screen, LOGPIXELSY)), expected);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(DpiOf(Window()), expected);
    EXPECT_EQ(Form().Dpi(), expected);
}

// The rows show the system's small icons at the display's scale, as large as the system draws
// them beside its own texts there, and are high enough for them and the text.
TEST_F(DisplayScale, RowsShowTheSystemsSmallIconsOfTheScale) {
    const UINT dpi = DpiOf(Window());
    Form()
        .FindImageList("ImageListSystem")
        .ShareHandle(platform_.SystemShell().SystemSmallImageList());
    HIMAGELIST shown = ListView_GetImageList(List().Handle(), LVSIL_SMALL);
    EXPECT_EQ(IconWidth(shown), ::GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    ui::ListItem& row = List().AddItem();
    row.SetCaption("a.jpg");
    RECT item{};
    item.left = LVIR_BOUNDS;
    ASSERT_TRUE(
        ::SendMessageW(List().Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_GE(item.bottom - item.top, IconWidth(shown));
    EXPECT_GE(item.bottom - item.top, AtDpi(12, dpi));
}

// On a move to a display of another scale the window takes the rectangle the system suggests,
// and every control, font, column, icon and hint follows the new scale. A column the user has
// widened keeps its share.
TEST_F(DisplayScale, MoveToAnotherScaleLaysEverythingOutAgain) {
    const UINT from = DpiOf(Window());
    const UINT to = from == 96 ? 192 : 96;
    Form()
        .FindImageList("ImageListSystem")
        .ShareHandle(platform_.SystemShell().SystemSmallImageList());
    HWND list = List().Handle();
    ListView_SetColumnWidth(list, 2, AtDpi(260, from));
    HWND tips = Form().TooltipHandle();
    const auto tip_width = static_cast<int>(::SendMessageW(tips, TTM_GETMAXTIPWIDTH, 0, 0));

    // Where the system puts the window: its client area at the new scale in a frame drawn at it.
    RECT suggested{0, 0, AtDpi(Form1Layout().client_width, to),
                   AtDpi(Form1Layout().client_height, to)};
    ::AdjustWindowRectExForDpi(&suggested, ui::win::Win32Form::kStyle, FALSE,
                               ui::win::Win32Form::kExStyle, to);
    ::OffsetRect(&suggested, 100 - suggested.left, 40 - suggested.top);
    ::SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(to, to),
                   reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(Form().Dpi(), to);

    RECT frame{};
    ::GetWindowRect(Window(), &frame);
    EXPECT_TRUE(::EqualRect(&frame, &suggested))
        << frame.left << "," << frame.top << " " << frame.right << "," << frame.bottom;
    const ui::FormLayout& layout = Form1Layout();
    std::vector<std::pair<std::string, ui::Bounds>> controls;
    for (const auto& button : layout.buttons) {
        controls.emplace_back(button.name, button.bounds);
    }
    controls.emplace_back(layout.labels.at(0).name, layout.labels.at(0).bounds);
    controls.emplace_back(layout.list_views.at(0).name, layout.list_views.at(0).bounds);
    for (const auto& [name, bounds] : controls) {
        SCOPED_TRACE(name);
        HWND control = Control(name.c_str());
        const RECT place = PlaceIn(Window(), control);
        EXPECT_NEAR(place.left, AtDpi(bounds.left, to), 1);
        EXPECT_NEAR(place.top, AtDpi(bounds.top, to), 1);
        EXPECT_NEAR(place.right - place.left, AtDpi(bounds.width, to), 1);
        EXPECT_NEAR(place.bottom - place.top, AtDpi(bounds.height, to), 1);
        EXPECT_EQ(FontOf(control).lfHeight, -AtDpi(12, to));
    }
    for (HWND window : {Window(), tips, ListView_GetHeader(list)}) {
        EXPECT_EQ(FontOf(window).lfHeight, -AtDpi(12, to));
    }
    EXPECT_NEAR(::SendMessageW(tips, TTM_GETMAXTIPWIDTH, 0, 0), MulDiv(tip_width, to, from), 1);

    const auto& columns = layout.list_views.at(0).columns;
    EXPECT_NEAR(ListView_GetColumnWidth(list, 0), AtDpi(columns.at(0).width, to), 1);
    EXPECT_NEAR(ListView_GetColumnWidth(list, 1), AtDpi(columns.at(1).width, to), 1);
    EXPECT_NEAR(ListView_GetColumnWidth(list, 2), AtDpi(260, to), 1);

    // The icons are still the system's (a row's icon index means the same in all its lists),
    // and of the small icons' size at the new scale where the system has a list of that size.
    HIMAGELIST shown = ListView_GetImageList(list, LVSIL_SMALL);
    const std::vector<HIMAGELIST> system = SystemIconLists();
    EXPECT_NE(std::find(system.begin(), system.end(), shown), system.end());
    const int wanted = ::GetSystemMetricsForDpi(SM_CXSMICON, to);
    for (HIMAGELIST candidate : system) {
        if (IconWidth(candidate) == wanted) {
            EXPECT_EQ(IconWidth(shown), wanted);
        }
    }

    // The label's hover font is made at the new scale too.
    Label().SetFontStyle(ui::FontStyle::Underline);
    EXPECT_EQ(FontOf(Label().Handle()).lfHeight, -AtDpi(12, to));
    EXPECT_TRUE(FontOf(Label().Handle()).lfUnderline);
}

}  // namespace
}  // namespace velmora::test
