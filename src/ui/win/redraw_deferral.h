#pragma once

#include <windows.h>

namespace velmora::ui::win {

// Keeps a control from repainting while one event handler changes it row by row: the first
// change switches its drawing off and posts kResume to the form, which switches it on again
// (ResumeWhenDue) once the handler has returned to the message loop. A list view that redraws
// after every row makes a long intake many times slower.
//
// Long work reads its messages between photos, every few tens of milliseconds, and switching
// the drawing of a list of thousands of rows back on and drawing it costs milliseconds under
// Wine. While the form is busy with such work (SetThrottled), the control draws again at most
// every kLeastMs, through a timer on the form (the control's handle as its id), and the rest of
// the window answers meanwhile; when the work ends it draws at once.
class RedrawDeferral {
  public:
    static constexpr UINT kResume = WM_APP + 1;  // lParam: the control
    static constexpr DWORD kLeastMs = 250;

    RedrawDeferral(HWND control, HWND form) : control_(control), form_(form) {}
    ~RedrawDeferral();
    RedrawDeferral(const RedrawDeferral&) = delete;
    RedrawDeferral& operator=(const RedrawDeferral&) = delete;

    void BeforeChange();
    // On kResume: draws again now, or, while throttled, once kLeastMs have passed since it last
    // did.
    void ResumeWhenDue();
    // Throttled from the start of long work to its end, which draws what is left at once.
    void SetThrottled(bool throttled);
    // On the timer: draws again now.
    void ResumeIfSuspended();
    bool Suspended() const { return suspended_; }
    UINT_PTR TimerId() const { return reinterpret_cast<UINT_PTR>(control_); }

  private:
    HWND control_;
    HWND form_;
    bool suspended_ = false;
    bool throttled_ = false;
    bool timer_ = false;
    DWORD last_resume_ = 0;
};

}  // namespace velmora::ui::win
