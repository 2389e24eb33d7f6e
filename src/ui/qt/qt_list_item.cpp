#include "ui/qt/qt_list_item.h"

#include "ui/qt/text.h"

namespace velmora::ui::qt {

QtListItem::QtListItem(const QtImageList& images, int columns)
    : QTreeWidgetItem(UserType), images_(images), columns_(columns) {}

void QtListItem::SetImageIndex(int index) {
    const IconList* icons = images_.Icons();
    setIcon(0, icons != nullptr ? icons->At(index) : QIcon());
}

void QtListItem::ShowText(int column, const std::string& text) {
    // Sub-items beyond the last column are kept but have nowhere to show; the caption always
    // has its column.
    if (column == 0 || column < columns_) {
        setText(column, ToQString(text));
    }
}

}  // namespace velmora::ui::qt
