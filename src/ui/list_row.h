#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/list_item.h"

namespace velmora::ui {

// The error for a row, or a row's sub-item, that is not there: "List index out of bounds (n)".
std::out_of_range ListIndexOutOfBounds(int index);

// A row whose texts are kept here, as the window logic gave them (UTF-8 bytes, also a file name
// that is not valid UTF-8); the front end shows each text that is set in the row's column.
class ListRow : public ListItem {
  public:
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override;

    int SubItemCount() const override { return static_cast<int>(sub_items_.size()); }
    std::string SubItem(int n) const override;
    void AddSubItem(const std::string& text) override;
    void SetSubItem(int n, const std::string& text) override;

  protected:
    ListRow() = default;
    ListRow(std::string caption, std::vector<std::string> sub_items)
        : caption_(std::move(caption)), sub_items_(std::move(sub_items)) {}

    // Shows a text just kept: column 0 is the caption, column n + 1 sub-item n.
    virtual void ShowText(int column, const std::string& text) = 0;

  private:
    void CheckSubItem(int n) const;

    std::string caption_;
    std::vector<std::string> sub_items_;
};

}  // namespace velmora::ui
