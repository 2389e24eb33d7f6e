#pragma once

#include <windows.h>

namespace ui::win {

// Keeps a control from repainting while one event handler changes it row by row: the first
// change switches its drawing off and posts kResume to the form, which switches it on again
// (ResumeIfSuspended) once the handler has returned to the message loop. A list view that
// redraws after every row makes a long intake many times slower.
class RedrawDeferral {
  public:
    static constexpr UINT kResume = WM_APP + 1;  // lParam: the control

    RedrawDeferral(HWND control, HWND form) : control_(control), form_(form) {}

    void BeforeChange();
    void ResumeIfSuspended();
    bool Suspended() const { return suspended_; }

  private:
    HWND control_;
    HWND form_;
    bool suspended_ = false;
};

}  // namespace ui::win
