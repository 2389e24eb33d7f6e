#include "ui/qt/qt_list_item.h"

#include <stdexcept>

#include "ui/qt/text.h"

namespace ui::qt {

QtListItem::QtListItem(const QtImageList& images, int columns)
    : QTreeWidgetItem(UserType), images_(images), columns_(columns) {}

void QtListItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    setText(0, ToQString(caption));
}

void QtListItem::SetImageIndex(int index) {
    const IconList* icons = images_.Icons();
    setIcon(0, icons != nullptr ? icons->At(index) : QIcon());
}

std::string QtListItem::SubItem(int n) const {
    CheckSubItem(n);
    return sub_items_[static_cast<std::size_t>(n)];
}

void QtListItem::AddSubItem(const std::string& text) {
    sub_items_.push_back(text);
    ShowSubItem(SubItemCount() - 1);
}

void QtListItem::SetSubItem(int n, const std::string& text) {
    CheckSubItem(n);
    sub_items_[static_cast<std::size_t>(n)] = text;
    ShowSubItem(n);
}

void QtListItem::CheckSubItem(int n) const {
    if (n < 0 || n >= SubItemCount()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(n) + ")");
    }
}

void QtListItem::ShowSubItem(int n) {
    // Sub-items beyond the last column are kept but have nowhere to show.
    if (n + 1 < columns_) {
        setText(n + 1, ToQString(sub_items_[static_cast<std::size_t>(n)]));
    }
}

}  // namespace ui::qt
