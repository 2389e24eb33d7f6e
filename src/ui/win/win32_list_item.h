#pragma once

#include <string>
#include <vector>

#include "ui/list_item.h"
#include "ui/win/list_view_control.h"
#include "ui/win/redraw_deferral.h"

namespace ui::win {

// One row of a list view. The row keeps its own texts and mirrors every change into the
// control, whose item points back at this object through its lParam.
class Win32ListItem : public ListItem {
  public:
    Win32ListItem(ListViewControl control, RedrawDeferral& redraw, int position)
        : control_(control), redraw_(redraw), position_hint_(position) {}

    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override;
    void SetImageIndex(int index) override;

    int SubItemCount() const override { return static_cast<int>(sub_items_.size()); }
    std::string SubItem(int n) const override;
    void AddSubItem(const std::string& text) override;
    void SetSubItem(int n, const std::string& text) override;

    // Where the row was last seen; the list view tells it when it looks the row up by position.
    void SetPositionHint(int position) { position_hint_ = position; }

  private:
    void CheckSubItem(int n) const;
    // The row's current position in the control: the hint when it still holds, else a search.
    int Position();
    void MirrorText(int column, const std::string& text);

    ListViewControl control_;
    RedrawDeferral& redraw_;
    int position_hint_;
    std::string caption_;
    std::vector<std::string> sub_items_;
};

}  // namespace ui::win
