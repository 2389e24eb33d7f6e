/*
 * Writes a row's image and column texts into the list view control. Each write first tells the
 * redraw deferral a change is coming, then addresses the item at the row's current position.
 */
#include "ui/win/win32_list_item.h"

#include "ui/win/wide_text.h"

namespace velmora::ui::win {

void Win32ListItem::SetImageIndex(int index) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = Position();
    item.iImage = index;
    redraw_.BeforeChange();
    control_.SetItem(item);
}

int Win32ListItem::Position() {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = position_hint_;
    // Sorting and inserting move rows, so the hint is used only while the item at that position
    // still carries this object in its lParam.
    if (control_.GetItem(item) && item.lParam == reinterpret_cast<LPARAM>(this)) {
        return position_hint_;
    }
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(this);
    // The search returns -1 when no item carries this object, and that becomes the hint.
    position_hint_ = static_cast<int>(
        control_.SendMsg(LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    return position_hint_;
}

void Win32ListItem::ShowText(int column, const std::string& text) {
    std::wstring wide = Widen(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    redraw_.BeforeChange();
    control_.SetItemText(Position(), item);
}

}  // namespace velmora::ui::win
