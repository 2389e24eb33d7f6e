/*
 * Creates a push-button child window that holds a click handler. The form calls Clicked on
 * BN_CLICKED and ShowAsDefault as focus moves. The button remembers whether it had the keyboard
 * when it was disabled, so it can take the keyboard back when enabled again.
 */
#include "ui/win/win32_button.h"

#include <stdexcept>

#include "ui/win/wide_text.h"

namespace velmora::ui::win {

Win32Button::Win32Button(HWND parent, int id, const ButtonLayout& layout) {
    const Bounds& at = layout.bounds;
    // BS_NOTIFY: the form learns when the button gains and loses the keyboard, and moves the
    // default frame with it.
    window_.Attach(::CreateWindowExW(
        0, L"BUTTON", Widen(layout.caption).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, at.left, at.top, at.width,
        at.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr));
    if (window_.Handle() == nullptr) {
        throw std::runtime_error("cannot create the button " + layout.name);
    }
}

void Win32Button::ShowAsDefault(bool is_default) {
    const LONG_PTR style = ::GetWindowLongPtrW(window_.Handle(), GWL_STYLE);
    // BM_SETSTYLE, which redraws the button, is sent only when the drawn style differs from the
    // wanted one.
    const bool shown = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (shown != is_default) {
        window_.SendMsg(BM_SETSTYLE, is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void Win32Button::SetEnabled(bool enabled) {
    HWND button = window_.Handle();
    // Disabling a focused window leaves focus nowhere, so whether this button had it must be noted
    // before EnableWindow.
    if (!enabled && ::GetFocus() == button) {
        had_focus_ = true;
    }
    ::EnableWindow(button, enabled ? TRUE : FALSE);
    if (enabled && had_focus_) {
        had_focus_ = false;
        HWND form = ::GetParent(button);
        HWND focus = ::GetFocus();
        // Focus returns only if the form is still active and the keyboard is on nothing or on the
        // form itself. A user who has meanwhile put it on another control keeps it there.
        if (::GetActiveWindow() == form && (focus == nullptr || focus == form)) {
            ::SetFocus(button);
        }
    }
}

void Win32Button::Clicked() {
    if (on_click_) {
        on_click_();
    }
}

}  // namespace velmora::ui::win
