#include "fake/fake_list_item.h"

namespace velmora::fake {

void FakeListItem::SetSubItem(int n, const std::string& text) {
    ListRow::SetSubItem(n, text);
    if (writes_ != nullptr) {
        writes_->push_back({Caption(), n, text});
    }
}

}  // namespace velmora::fake
