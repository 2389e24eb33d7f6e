#include "ui/win/win32_button.h"

#include <stdexcept>

namespace ui::win {

Win32Button::Win32Button(HWND parent, int id, const ButtonLayout& layout) {
    const Bounds& at = layout.bounds;
    window_.Attach(::CreateWindowExA(
        0, "BUTTON", layout.caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
        at.left, at.top, at.width, at.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr));
    if (window_.Handle() == nullptr) {
        throw std::runtime_error("cannot create the button " + layout.name);
    }
}

void Win32Button::Clicked() {
    if (on_click_) {
        on_click_();
    }
}

}  // namespace ui::win
