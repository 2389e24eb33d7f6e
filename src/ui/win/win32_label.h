#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/form_layout.h"
#include "ui/mouse_label.h"
#include "ui/win/gdi_font.h"
#include "ui/win/native_window.h"

namespace velmora::ui::win {

// A one-line static text with its own font and colour that reports the mouse: entering and
// leaving, clicks counted on release over the label, double clicks. A label with a link address
// is a link to screen readers: named by its caption, with the address as its description and
// value, and its default action clicks it.
class Win32Label : public MouseLabel {
  public:
    // A screen reader's request for the default action, posted to the label.
    static constexpr UINT kDefaultAction = WM_APP + 2;

    // The label is made at 96 DPI; SetDpi scales its font.
    Win32Label(HWND parent, int id, const LabelLayout& layout, ErrorBoundary& errors);
    ~Win32Label() override;
    Win32Label(const Win32Label&) = delete;
    Win32Label& operator=(const Win32Label&) = delete;

    HWND Handle() const { return window_.Handle(); }
    Color FontColor() const { return font_.color; }
    FontStyle Style() const { return font_.style; }

    void SetFontColor(Color color) override;
    void SetFontStyle(FontStyle style) override;
    // The window is now shown at dpi: the font's height follows.
    void SetDpi(UINT dpi);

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
    // Makes the font for the current style and DPI the label's.
    void ReplaceFont();
    LRESULT AccessibleObject(WPARAM w, LPARAM l);

    NativeWindow window_;
    Font font_;
    std::unique_ptr<GdiFont> gdi_font_;
    bool hand_cursor_;
    std::wstring link_address_;
    UINT dpi_;
    WNDPROC static_procedure_ = nullptr;
    bool inside_ = false;  // the mouse is over the label, and its leaving is tracked
};

}  // namespace velmora::ui::win
