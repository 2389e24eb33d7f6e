/*
 * Helpers that put user input within a window's reach: a file drop packed the way the shell packs
 * one, and a click on a list's column header posted through the queue.
 */
#include "window_messages.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>

namespace velmora::test {

// Each UTF-8 name is converted to UTF-16, measured first and then written, and ended by its own
// null, so names "a" and "b" give a\0b\0 before the closing null.
HGLOBAL MakeDrop(const std::vector<std::string>& names) {
    std::wstring list;
    for (const std::string& name : names) {
        const int size = ::MultiByteToWideChar(CP_UTF8, 0, name.data(),
                                               static_cast<int>(name.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(),
                              size);
        list += wide;
        list += L'\0';
    }
    // A second null after the last name ends the list; readers of the block stop at the first
    // empty name.
    list += L'\0';
    const std::size_t bytes = list.size() * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    // pFiles is the offset of the names from the start of the block, here directly after the
    // header; fWide marks them as UTF-16.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), bytes);
    ::GlobalUnlock(memory);
    return memory;
}

void PostHeaderClick(HWND list, int column) {
    HWND header = ListView_GetHeader(list);
    RECT place{};
    Header_GetItemRect(header, column, &place);
    // The press lands at the centre of the column's rectangle in header coordinates. Both messages
    // are posted, not sent, so nothing happens until the message loop runs.
    const LPARAM at = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    ::PostMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(header, WM_LBUTTONUP, 0, at);
}

}  // namespace velmora::test
