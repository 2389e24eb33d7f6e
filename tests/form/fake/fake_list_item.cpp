#include "fake/fake_list_item.h"

#include <stdexcept>

namespace velmora::fake {

FakeListItem::FakeListItem(std::string caption, std::vector<std::string> sub_items)
    : writes_(nullptr), caption_(std::move(caption)), sub_items_(std::move(sub_items)) {}

void FakeListItem::CheckIndex(int n) const {
    if (n < 0 || n >= SubItemCount()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(n) + ")");
    }
}

std::string FakeListItem::SubItem(int n) const {
    CheckIndex(n);
    return sub_items_[static_cast<std::size_t>(n)];
}

void FakeListItem::SetSubItem(int n, const std::string& text) {
    CheckIndex(n);
    sub_items_[static_cast<std::size_t>(n)] = text;
    if (writes_ != nullptr) {
        writes_->push_back({caption_, n, text});
    }
}

}  // namespace velmora::fake
