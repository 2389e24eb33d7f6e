/*
 * Keeps a row's caption and sub-item texts and hands each text that changes to ShowText, the
 * caption as column 0 and sub-item n as column n + 1. Reads and replacements of a missing sub-item
 * raise the list's out-of-bounds error first, so nothing changes and nothing is shown.
 */
#include "ui/list_row.h"

namespace velmora::ui {

std::out_of_range ListIndexOutOfBounds(int index) {
    return std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

void ListRow::SetCaption(const std::string& caption) {
    caption_ = caption;
    ShowText(0, caption_);
}

std::string ListRow::SubItem(int n) const {
    CheckSubItem(n);
    return sub_items_[static_cast<std::size_t>(n)];
}

void ListRow::AddSubItem(const std::string& text) {
    sub_items_.push_back(text);
    // After push_back the count equals the new sub-item's index plus one, which is its column: the
    // first sub-item added goes to column 1.
    ShowText(SubItemCount(), sub_items_.back());
}

void ListRow::SetSubItem(int n, const std::string& text) {
    CheckSubItem(n);
    sub_items_[static_cast<std::size_t>(n)] = text;
    ShowText(n + 1, sub_items_[static_cast<std::size_t>(n)]);
}

void ListRow::CheckSubItem(int n) const {
    if (n < 0 || n >= SubItemCount()) {
        throw ListIndexOutOfBounds(n);
    }
}

}  // namespace velmora::ui
