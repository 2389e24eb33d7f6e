#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_layout.h"
#include "ui/list_view.h"
#include "ui/win/list_view_control.h"
#include "ui/win/redraw_deferral.h"
#include "ui/win/win32_list_item.h"

namespace velmora::ui::win {

// A report-style list view control whose rows are Win32ListItem objects. Screen readers learn
// its name from the layout.
class Win32ListView : public ListView {
  public:
    // Creates the control as a child of parent with the given control id, its columns as wide
    // as the layout says at 96 DPI. share_images: the control must never destroy the image
    // lists it is given.
    Win32ListView(HWND parent, int id, const ListViewLayout& layout, bool share_images);
    ~Win32ListView() override;
    Win32ListView(const Win32ListView&) = delete;
    Win32ListView& operator=(const Win32ListView&) = delete;

    HWND Handle() const { return control_.Handle(); }

    ListItem& AddItem() override;
    int Count() const override { return control_.ItemCount(); }
    ListItem& Item(int index) override;
    void Clear() override;
    void Sort(ListCompare compare, std::int32_t param) override;
    void SetOnColumnClick(std::function<void(int column)> handler) override {
        on_column_click_ = std::move(handler);
    }
    void AcceptDroppedFiles() override { control_.AcceptFiles(); }

    // Shows the images of list as the rows' small icons; for the system's small-icon list, the
    // system's list of the icon size at the control's DPI.
    void SetSmallImages(HIMAGELIST list);
    // The window is now shown at dpi: the columns and icons follow. A column the user has not
    // resized gets the layout's width at dpi; one the user has resized keeps its share.
    void SetDpi(UINT dpi);
    // The user clicked the header of column (LVN_COLUMNCLICK).
    void ColumnClicked(int column);
    // Draws the rows changed since the last message was taken (RedrawDeferral::kResume), now or
    // when the deferral's timer runs out.
    void ResumeRedraw() { redraw_->ResumeWhenDue(); }
    // Long work begins or ends (RedrawDeferral::SetThrottled).
    void ThrottleRedraw(bool throttled) { redraw_->SetThrottled(throttled); }
    // WM_TIMER on the form: whether it was this list's timer (it has then drawn the rows).
    bool RedrawTimer(UINT_PTR id) {
        if (id != redraw_->TimerId()) {
            return false;
        }
        redraw_->ResumeIfSuspended();
        return true;
    }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);

    ListViewControl control_;
    std::wstring accessible_name_;
    WNDPROC list_procedure_ = nullptr;  // the control's own, while ours answers in its place
    std::vector<int> column_widths_;    // the layout's, at 96 DPI
    UINT dpi_;
    HIMAGELIST small_images_ = nullptr;  // as given, before the choice by size
    std::unique_ptr<RedrawDeferral> redraw_;
    std::vector<std::unique_ptr<Win32ListItem>> rows_;
    std::function<void(int column)> on_column_click_;
};

}  // namespace velmora::ui::win
