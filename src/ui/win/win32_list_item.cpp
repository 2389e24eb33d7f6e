#include "ui/win/win32_list_item.h"

#include <stdexcept>

#include "ui/win/wide_text.h"

namespace ui::win {

void Win32ListItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    MirrorText(0, caption_);
}

void Win32ListItem::SetImageIndex(int index) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = Position();
    item.iImage = index;
    redraw_.BeforeChange();
    control_.SetItem(item);
}

std::string Win32ListItem::SubItem(int n) const {
    CheckSubItem(n);
    return sub_items_[static_cast<std::size_t>(n)];
}

void Win32ListItem::AddSubItem(const std::string& text) {
    sub_items_.push_back(text);
    MirrorText(static_cast<int>(sub_items_.size()), text);
}

void Win32ListItem::SetSubItem(int n, const std::string& text) {
    CheckSubItem(n);
    sub_items_[static_cast<std::size_t>(n)] = text;
    MirrorText(n + 1, text);
}

void Win32ListItem::CheckSubItem(int n) const {
    if (n < 0 || n >= SubItemCount()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(n) + ")");
    }
}

int Win32ListItem::Position() {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = position_hint_;
    if (control_.GetItem(item) && item.lParam == reinterpret_cast<LPARAM>(this)) {
        return position_hint_;
    }
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(this);
    position_hint_ = static_cast<int>(
        control_.SendMsg(LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    return position_hint_;
}

void Win32ListItem::MirrorText(int column, const std::string& text) {
    std::wstring wide = Widen(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    redraw_.BeforeChange();
    control_.SetItemText(Position(), item);
}

}  // namespace ui::win
