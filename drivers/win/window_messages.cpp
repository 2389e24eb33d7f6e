/*
 * Helpers that drive a window by messages: a drop block built from UTF-8 names, and a posted
 * header click.
 */
#include "window_messages.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>

#include "ui/win/drop_block.h"
#include "ui/win/wide_text.h"

namespace velmora::driver {

HGLOBAL MakeDrop(const std::vector<std::string>& names) {
    std::vector<std::wstring> wide;
    for (const std::string& name : names) {
        wide.push_back(ui::win::Widen(name));
    }
    return ui::win::MakeDropBlock(wide);
}

void PostHeaderClick(HWND list, int column) {
    HWND header = ListView_GetHeader(list);
    RECT place{};
    Header_GetItemRect(header, column, &place);
    // The centre of the column's header rectangle: left 10 and right 110 give x = 60.
    const LPARAM at = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    ::PostMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(header, WM_LBUTTONUP, 0, at);
}

}  // namespace velmora::driver
