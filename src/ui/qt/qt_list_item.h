#pragma once

#include <QTreeWidgetItem>

#include <string>

#include "ui/list_row.h"
#include "ui/qt/qt_image_list.h"

namespace velmora::ui::qt {

// A row of the list view. The texts are shown converted in the row's columns.
class QtListItem : public QTreeWidgetItem, public ListRow {
  public:
    QtListItem(const QtImageList& images, int columns);

    void SetImageIndex(int index) override;

  private:
    void ShowText(int column, const std::string& text) override;

    const QtImageList& images_;
    int columns_;
};

}  // namespace velmora::ui::qt
