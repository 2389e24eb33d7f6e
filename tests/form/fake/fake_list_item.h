#pragma once

#include <string>
#include <vector>

#include "ui/list_row.h"

namespace velmora::fake {

// A replacement of a sub-item's text, as the list view saw it.
struct SubItemWrite {
    std::string caption;  // of the row written to
    int n = 0;
    std::string text;
};

// One row, keeping its texts as the front ends' rows do. Sub-item replacements are written to
// the list view's record when the row belongs to one; a row made on its own (for calling a
// compare routine directly) records nothing.
class FakeListItem : public ui::ListRow {
  public:
    explicit FakeListItem(std::vector<SubItemWrite>* writes = nullptr) : writes_(writes) {}
    // A row with the given caption and sub-items.
    FakeListItem(std::string caption, std::vector<std::string> sub_items)
        : ListRow(std::move(caption), std::move(sub_items)), writes_(nullptr) {}

    void SetImageIndex(int index) override { image_index_ = index; }
    void SetSubItem(int n, const std::string& text) override;

    int ImageIndex() const { return image_index_; }

  private:
    void ShowText(int /*column*/, const std::string& /*text*/) override {}

    std::vector<SubItemWrite>* writes_;
    int image_index_ = -1;
};

}  // namespace velmora::fake
