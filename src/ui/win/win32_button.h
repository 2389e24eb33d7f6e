#pragma once

#include <windows.h>

#include <functional>

#include "ui/button.h"
#include "ui/form_layout.h"
#include "ui/win/native_window.h"

namespace velmora::ui::win {

// A push button with a text caption.
class Win32Button : public Button {
  public:
    Win32Button(HWND parent, int id, const ButtonLayout& layout);

    HWND Handle() const { return window_.Handle(); }
    void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
    // Disabling the button that has the keyboard leaves the keyboard with no window at all; it
    // is given back when the button is enabled again, unless the user has put it elsewhere.
    void SetEnabled(bool enabled) override;
    // The button was pressed (BN_CLICKED).
    void Clicked();
    // Draws the default button's frame, or takes it away.
    void ShowAsDefault(bool is_default);

  private:
    NativeWindow window_;
    std::function<void()> on_click_;
    bool had_focus_ = false;
};

}  // namespace velmora::ui::win
