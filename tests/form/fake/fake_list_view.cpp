/*
 * Keeps the rows as owned FakeListItems in the order added and sorts them in place with the
 * caller's compare routine. Header clicks reach the handler through the event boundary, and the
 * read-back helpers flatten the rows into caption or column texts for assertions.
 */
#include "fake/fake_list_view.h"

#include <algorithm>
#include <stdexcept>

#include "ui/list_row.h"

namespace velmora::fake {

FakeListView::FakeListView(std::string name, CallLog& log, EventBoundary& boundary)
    : name_(std::move(name)), log_(log), boundary_(boundary) {}

void FakeListView::AcceptDroppedFiles() {
    accepts_drops_ = true;
    log_.Add("AcceptDroppedFiles " + name_);
}

ui::ListItem& FakeListView::AddItem() {
    // Rows are held by unique_ptr, so the reference returned stays valid when later additions grow
    // the vector.
    rows_.push_back(std::make_unique<FakeListItem>());
    return *rows_.back();
}

void FakeListView::Clear() {
    ++clear_calls_;
    rows_.clear();
}

void FakeListView::Sort(ui::ListCompare compare, std::int32_t param) {
    sort_params_.push_back(param);
    // Rows that compare equal keep their current order; a result below zero from the routine means
    // a goes before b.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [compare, param](const std::unique_ptr<FakeListItem>& a,
                                      const std::unique_ptr<FakeListItem>& b) {
                         return compare(*a, *b, param) < 0;
                     });
}

void FakeListView::SetOnColumnClick(std::function<void(int column)> handler) {
    on_column_click_ = std::move(handler);
}

void FakeListView::ClickColumn(int column) {
    if (on_column_click_) {
        // A click with no handler set does nothing; otherwise the handler runs through the
        // boundary's Call rather than directly.
        boundary_.Call([this, column] { on_column_click_(column); });
    }
}

FakeListItem& FakeListView::Row(int index) {
    // A negative index or one past the end throws ui::ListIndexOutOfBounds instead of reading
    // outside the rows.
    if (index < 0 || index >= Count()) {
        throw ui::ListIndexOutOfBounds(index);
    }
    return *rows_[static_cast<std::size_t>(index)];
}

std::vector<std::string> FakeListView::Captions() const {
    std::vector<std::string> captions;
    for (const auto& row : rows_) {
        captions.push_back(row->Caption());
    }
    return captions;
}

std::vector<std::string> FakeListView::Column(int column) const {
    std::vector<std::string> texts;
    for (const auto& row : rows_) {
        // A column past the row's sub-item count gives an empty text without calling ColumnText.
        // For example, a row with 2 sub-items gives a text for column 2 but "" for column 3.
        texts.push_back(column > 0 && column > row->SubItemCount() ? std::string()
                                                                   : ui::ColumnText(*row, column));
    }
    return texts;
}

}  // namespace velmora::fake
