#include "ui/win/redraw_deferral.h"

namespace ui::win {

void RedrawDeferral::BeforeChange() {
    if (suspended_) {
        return;
    }
    suspended_ = true;
    ::SendMessageW(control_, WM_SETREDRAW, FALSE, 0);
    ::PostMessageW(form_, kResume, 0, reinterpret_cast<LPARAM>(control_));
}

void RedrawDeferral::ResumeIfSuspended() {
    if (!suspended_) {
        return;
    }
    suspended_ = false;
    ::SendMessageW(control_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(control_, nullptr, TRUE);
}

}  // namespace ui::win
