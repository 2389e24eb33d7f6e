#pragma once

#include <string>

namespace velmora::ui {

// One row of a report-style list view: an image, a caption and sub-item texts for the
// columns after the first.
class ListItem {
  public:
    virtual ~ListItem() = default;

    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetImageIndex(int index) = 0;

    virtual int SubItemCount() const = 0;
    // Sub-item n (0 is the second column). Raises std::out_of_range with the text
    // "List index out of bounds (n)" when the row has no sub-item n.
    virtual std::string SubItem(int n) const = 0;
    virtual void AddSubItem(const std::string& text) = 0;
    // Replaces sub-item n; raises like SubItem when it does not exist.
    virtual void SetSubItem(int n, const std::string& text) = 0;
};

// A row's text by the index of its column, as the list shows it: column 0 is the caption,
// column n + 1 sub-item n. Raises like SubItem where the row has no such sub-item.
inline std::string ColumnText(const ListItem& item, int column) {
    return column == 0 ? item.Caption() : item.SubItem(column - 1);
}
// Replaces a row's text in a column; raises like SetSubItem where the row has no such sub-item.
inline void SetColumnText(ListItem& item, int column, const std::string& text) {
    if (column == 0) {
        item.SetCaption(text);
    } else {
        item.SetSubItem(column - 1, text);
    }
}

}  // namespace velmora::ui
