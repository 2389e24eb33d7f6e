#pragma once

#include <windows.h>

#include <memory>

#include "ui/form_layout.h"
#include "ui/mouse_label.h"
#include "ui/win/gdi_font.h"
#include "ui/win/native_window.h"

namespace ui::win {

// A one-line static text with its own font and colour that reports the mouse: entering and
// leaving, clicks counted on release over the label, double clicks.
class Win32Label : public MouseLabel {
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

    // For the parent's WM_CTLCOLORSTATIC: sets the DC's text colour to the label's, drawn
    // transparently over the background.
    void SetDcColours(HDC dc) const;
    // The brush the parent answers WM_CTLCOLORSTATIC with: the button face.
    static HBRUSH BackgroundBrush() { return ::GetSysColorBrush(COLOR_BTNFACE); }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
    void Paint(HDC dc);
    bool Over(LPARAM point) const;

    NativeWindow window_;
    Font font_;
    std::unique_ptr<GdiFont> gdi_font_;
    bool hand_cursor_;
    WNDPROC static_procedure_ = nullptr;
    bool inside_ = false;  // the mouse is over the label, and its leaving is tracked
};

}  // namespace ui::win
