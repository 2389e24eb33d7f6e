/*
 * Exposes the system list view's messages as typed calls on the handle it inherits from
 * NativeWindow: each method sends one LVM_ message with SendMsg and casts the result back. Column
 * and item structures travel by address and need to live only for the call, because the send is
 * synchronous.
 */
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "ui/win/native_window.h"

namespace velmora::ui::win {

// The system list view control: one line per message, nothing owned.
class ListViewControl : public NativeWindow {
  public:
    using NativeWindow::NativeWindow;

    // Answers the index the control gave the new column, or -1 when the insert failed.
    int InsertColumn(int index, const LVCOLUMNW& column) const {
        return static_cast<int>(
            SendMsg(LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), ToParam(&column)));
    }
    int ColumnWidth(int index) const {
        return static_cast<int>(SendMsg(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(index)));
    }
    void SetColumnWidth(int index, int width) const {
        // The width travels in the low word of lParam, with the high word zero.
        SendMsg(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), MAKELPARAM(width, 0));
    }
    void SetExtendedStyle(DWORD mask, DWORD style) const {
        // Only the bits set in mask change; e.g. mask LVS_EX_FULLROWSELECT with style 0 clears
        // that one bit and leaves the others as they were.
        SendMsg(LVM_SETEXTENDEDLISTVIEWSTYLE, mask, static_cast<LPARAM>(style));
    }
    DWORD ExtendedStyle() const {
        return static_cast<DWORD>(SendMsg(LVM_GETEXTENDEDLISTVIEWSTYLE));
    }
    // which names the list to set, such as LVSIL_SMALL or LVSIL_NORMAL.
    void SetImageList(HIMAGELIST images, int which) const {
        SendMsg(LVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(images));
    }
    HIMAGELIST ImageList(int which) const {
        return reinterpret_cast<HIMAGELIST>(SendMsg(LVM_GETIMAGELIST, static_cast<WPARAM>(which)));
    }
    int InsertItem(const LVITEMW& item) const {
        return static_cast<int>(SendMsg(LVM_INSERTITEMW, 0, ToParam(&item)));
    }
    bool SetItem(const LVITEMW& item) const {
        return SendMsg(LVM_SETITEMW, 0, ToParam(&item)) != FALSE;
    }
    // The row goes by index in wParam, while the subitem and the new text come from the LVITEMW.
    bool SetItemText(int index, const LVITEMW& item) const {
        return SendMsg(LVM_SETITEMTEXTW, static_cast<WPARAM>(index), ToParam(&item)) != FALSE;
    }
    bool GetItem(LVITEMW& item) const {
        return SendMsg(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) != FALSE;
    }
    int ItemCount() const { return static_cast<int>(SendMsg(LVM_GETITEMCOUNT)); }
    bool DeleteAllItems() const { return SendMsg(LVM_DELETEALLITEMS) != FALSE; }
    // The message takes the caller's param in wParam and the comparer in lParam, the reverse of
    // this method's argument order; the comparer receives the two items' lParam values and param.
    bool SortItems(PFNLVCOMPARE compare, LPARAM param) const {
        return SendMsg(LVM_SORTITEMS, static_cast<WPARAM>(param),
                       reinterpret_cast<LPARAM>(compare)) != FALSE;
    }
    HWND Header() const { return reinterpret_cast<HWND>(SendMsg(LVM_GETHEADER)); }

  private:
    // Used only for structures the control reads; GetItem, which the control writes into, casts
    // its own non-const pointer.
    template <class T>
    static LPARAM ToParam(const T* data) {
        return reinterpret_cast<LPARAM>(data);
    }
};

}  // namespace velmora::ui::win
