#pragma once

#include <string>
#include <vector>

#include "ui/list_row.h"

namespace velmora::fake {

// One row, keeping its texts as the front ends' rows do.
class FakeListItem : public ui::ListRow {
  public:
    FakeListItem() = default;
    // A row (for calling a compare routine directly) with the given texts, column by column:
    // the first is the caption, the others its sub-items.
    explicit FakeListItem(std::vector<std::string> columns);

    void SetImageIndex(int index) override { image_index_ = index; }

    int ImageIndex() const { return image_index_; }

  private:
    void ShowText(int /*column*/, const std::string& /*text*/) override {}

    int image_index_ = -1;
};

}  // namespace velmora::fake
