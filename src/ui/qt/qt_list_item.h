#pragma once

#include <QTreeWidgetItem>

#include <string>
#include <vector>

#include "ui/list_item.h"
#include "ui/qt/qt_image_list.h"

namespace ui::qt {

// A row of the list view. The texts are kept as the window logic gave them (UTF-8 bytes, also
// a file name that is not valid UTF-8) and shown converted in the row's columns.
class QtListItem : public QTreeWidgetItem, public ListItem {
  public:
    QtListItem(const QtImageList& images, int columns);

    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override;
    void SetImageIndex(int index) override;

    int SubItemCount() const override { return static_cast<int>(sub_items_.size()); }
    std::string SubItem(int n) const override;
    void AddSubItem(const std::string& text) override;
    void SetSubItem(int n, const std::string& text) override;

  private:
    void CheckSubItem(int n) const;
    void ShowSubItem(int n);

    const QtImageList& images_;
    int columns_;
    std::string caption_;
    std::vector<std::string> sub_items_;
};

}  // namespace ui::qt
