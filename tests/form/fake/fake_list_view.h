#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake/call_log.h"
#include "fake/event_boundary.h"
#include "fake/fake_list_item.h"
#include "ui/list_view.h"

namespace velmora::fake {

// A report-style list view holding its rows in memory. Sort is a stable sort with the given
// compare routine; every sort's parameter is recorded.
class FakeListView : public ui::ListView {
  public:
    FakeListView(std::string name, CallLog& log, EventBoundary& boundary);

    void AcceptDroppedFiles() override;
    ui::ListItem& AddItem() override;
    int Count() const override { return static_cast<int>(rows_.size()); }
    ui::ListItem& Item(int index) override { return Row(index); }
    void Clear() override;
    void Sort(ui::ListCompare compare, std::int32_t param) override;
    void SetOnColumnClick(std::function<void(int column)> handler) override;

    // The user clicks the header of a column.
    void ClickColumn(int column);

    FakeListItem& Row(int index);
    // The captions of the rows, or the texts of a column ("" where a row lacks it), in order.
    std::vector<std::string> Captions() const;
    std::vector<std::string> Column(int column) const;
    const std::vector<std::int32_t>& SortParams() const { return sort_params_; }
    int ClearCalls() const { return clear_calls_; }
    bool AcceptsDrops() const { return accepts_drops_; }

  private:
    std::string name_;
    CallLog& log_;
    EventBoundary& boundary_;
    std::vector<std::unique_ptr<FakeListItem>> rows_;
    std::vector<std::int32_t> sort_params_;
    std::function<void(int)> on_column_click_;
    int clear_calls_ = 0;
    bool accepts_drops_ = false;
};

}  // namespace velmora::fake
