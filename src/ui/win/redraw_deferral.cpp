/*
 * BeforeChange turns drawing off once and posts kResume, ResumeWhenDue resumes at once or arms a
 * wait, and ResumeIfSuspended is the one place that switches drawing back on and drops the timer.
 */
#include "ui/win/redraw_deferral.h"

namespace velmora::ui::win {

RedrawDeferral::~RedrawDeferral() {
    if (timer_) {
        ::KillTimer(form_, TimerId());
    }
}

void RedrawDeferral::BeforeChange() {
    if (suspended_) {
        return;
    }
    suspended_ = true;
    ::SendMessageW(control_, WM_SETREDRAW, FALSE, 0);
    ::PostMessageW(form_, kResume, 0, reinterpret_cast<LPARAM>(control_));
}

void RedrawDeferral::ResumeWhenDue() {
    if (!suspended_ || timer_) {
        return;
    }
    // Unsigned subtraction stays right across the tick counter's wrap; e.g. a resume 100 ms ago
    // sets a timer of 150 ms.
    const DWORD since = ::GetTickCount() - last_resume_;
    if (throttled_ && since < kLeastMs) {
        // When the timer cannot be set, drawing resumes at once rather than staying off.
        timer_ = ::SetTimer(form_, TimerId(), kLeastMs - since, nullptr) != 0;
        if (timer_) {
            return;
        }
    }
    ResumeIfSuspended();
}

void RedrawDeferral::SetThrottled(bool throttled) {
    if (throttled && !throttled_) {
        last_resume_ = ::GetTickCount();
    }
    throttled_ = throttled;
    if (!throttled) {
        ResumeIfSuspended();
    }
}

void RedrawDeferral::ResumeIfSuspended() {
    if (timer_) {
        ::KillTimer(form_, TimerId());
        timer_ = false;
    }
    if (!suspended_) {
        return;
    }
    suspended_ = false;
    last_resume_ = ::GetTickCount();
    ::SendMessageW(control_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(control_, nullptr, TRUE);
}

}  // namespace velmora::ui::win
