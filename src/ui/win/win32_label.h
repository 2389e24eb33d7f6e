#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "ui/form_layout.h"
#include "ui/label.h"
#include "ui/win/error_boundary.h"
#include "ui/win/gdi_font.h"
#include "ui/win/native_window.h"

namespace ui::win {

// A one-line static text with its own font and colour that reports the mouse: entering and
// leaving, clicks counted on release over the label, double clicks.
class Win32Label : public Label {
  public:
    Win32Label(HWND parent, int id, const LabelLayout& layout, ErrorBoundary& errors);
    ~Win32Label() override;
    Win32Label(const Win32Label&) = delete;
    Win32Label& operator=(const Win32Label&) = delete;

    HWND Handle() const { return window_.Handle(); }
    Color FontColor() const { return font_.color; }
    FontStyle Style() const { return font_.style; }

    void SetFontColor(Color color) override;
    void SetFontStyle(FontStyle style) override;
    void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
    void SetOnDblClick(std::function<void()> handler) override {
        on_dbl_click_ = std::move(handler);
    }
    void SetOnMouseEnter(std::function<void()> handler) override {
        on_mouse_enter_ = std::move(handler);
    }
    void SetOnMouseLeave(std::function<void()> handler) override {
        on_mouse_leave_ = std::move(handler);
    }

    // For the parent's WM_CTLCOLORSTATIC: sets the DC's text colour to the label's, drawn
    // transparently over the background.
    void SetDcColours(HDC dc) const;
    // The brush the parent answers WM_CTLCOLORSTATIC with: the button face.
    static HBRUSH BackgroundBrush() { return ::GetSysColorBrush(COLOR_BTNFACE); }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
    void Paint(HDC dc);
    void Fire(const std::function<void()>& handler);
    bool Over(LPARAM point) const;

    NativeWindow window_;
    ErrorBoundary& errors_;
    Font font_;
    std::unique_ptr<GdiFont> gdi_font_;
    bool hand_cursor_;
    WNDPROC static_procedure_ = nullptr;
    bool inside_ = false;
    bool pressed_ = false;
    std::function<void()> on_click_;
    std::function<void()> on_dbl_click_;
    std::function<void()> on_mouse_enter_;
    std::function<void()> on_mouse_leave_;
};

}  // namespace ui::win
