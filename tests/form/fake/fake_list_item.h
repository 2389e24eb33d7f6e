#pragma once

#include <string>
#include <vector>

#include "ui/list_item.h"

namespace velmora::fake {

// A replacement of a sub-item's text, as the list view saw it.
struct SubItemWrite {
    std::string caption;  // of the row written to
    int n = 0;
    std::string text;
};

// One row. Sub-item replacements are written to the list view's record when the row belongs
// to one; a row made on its own (for calling a compare routine directly) records nothing.
class FakeListItem : public ui::ListItem {
  public:
    explicit FakeListItem(std::vector<SubItemWrite>* writes = nullptr) : writes_(writes) {}
    // A row with the given caption and sub-items.
    FakeListItem(std::string caption, std::vector<std::string> sub_items);

    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    void SetImageIndex(int index) override { image_index_ = index; }

    int SubItemCount() const override { return static_cast<int>(sub_items_.size()); }
    std::string SubItem(int n) const override;
    void AddSubItem(const std::string& text) override { sub_items_.push_back(text); }
    void SetSubItem(int n, const std::string& text) override;

    int ImageIndex() const { return image_index_; }
    const std::vector<std::string>& SubItems() const { return sub_items_; }

  private:
    void CheckIndex(int n) const;

    std::vector<SubItemWrite>* writes_;
    std::string caption_;
    int image_index_ = -1;
    std::vector<std::string> sub_items_;
};

}  // namespace velmora::fake
