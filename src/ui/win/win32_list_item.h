#pragma once

#include <string>

#include "ui/list_row.h"
#include "ui/win/list_view_control.h"
#include "ui/win/redraw_deferral.h"

namespace velmora::ui::win {

// One row of a list view. The row keeps its own texts and mirrors every change into the
// control, whose item points back at this object through its lParam.
class Win32ListItem : public ListRow {
  public:
    Win32ListItem(ListViewControl control, RedrawDeferral& redraw, int position)
        : control_(control), redraw_(redraw), position_hint_(position) {}

    void SetImageIndex(int index) override;

    // Where the row was last seen; the list view tells it when it looks the row up by position.
    void SetPositionHint(int position) { position_hint_ = position; }

  private:
    void ShowText(int column, const std::string& text) override;
    // The row's current position in the control: the hint when it still holds, else a search.
    int Position();

    ListViewControl control_;
    RedrawDeferral& redraw_;
    int position_hint_;
};

}  // namespace velmora::ui::win
