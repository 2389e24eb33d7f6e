#pragma once

#include <windows.h>

#include <functional>

#include "ui/button.h"
#include "ui/form_layout.h"
#include "ui/win/native_window.h"

namespace ui::win {

// A push button with a text caption.
class Win32Button : public Button {
  public:
    Win32Button(HWND parent, int id, const ButtonLayout& layout);

    HWND Handle() const { return window_.Handle(); }
    void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
    // The button was pressed (BN_CLICKED).
    void Clicked();
    // Draws the default button's frame, or takes it away.
    void ShowAsDefault(bool is_default);

  private:
    NativeWindow window_;
    std::function<void()> on_click_;
};

}  // namespace ui::win
