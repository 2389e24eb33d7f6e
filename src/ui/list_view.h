#pragma once

#include <cstdint>
#include <functional>

#include "ui/list_item.h"
#include "ui/window.h"

namespace velmora::ui {

// A compare routine for ListView::Sort: negative, zero or positive as item1 sorts before, with
// or after item2. param is the value handed to Sort.
using ListCompare = int (*)(const ListItem& item1, const ListItem& item2, std::int32_t param);

// A list view in report style. Rows are addressed by their current position; a row object
// stays valid until the rows are cleared.
class ListView : public Window {
  public:
    virtual ListItem& AddItem() = 0;  // appends a row and returns it
    virtual int Count() const = 0;
    virtual ListItem& Item(int index) = 0;
    virtual void Clear() = 0;
    // Re-orders the rows with the list view's own sort algorithm.
    virtual void Sort(ListCompare compare, std::int32_t param) = 0;

    // Called with the index of the column whose header was clicked.
    virtual void SetOnColumnClick(std::function<void(int column)> handler) = 0;
};

}  // namespace velmora::ui
