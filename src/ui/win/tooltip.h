#pragma once

#include <windows.h>

#include <string>

#include "ui/win/native_window.h"

namespace velmora::ui::win {

// The tooltip control of a form: shows each tool's hint while the mouse rests on it. The
// mouse messages of the tools are handed to it from the message loop (Relay) rather than by
// subclassing the tools, which under Wine costs a tenth of a millisecond on every message to
// the list view and makes filling a long list many times slower.
class Tooltip {
  public:
    explicit Tooltip(HWND owner);
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    HWND Handle() const { return window_.Handle(); }
    // Shows text over tool; "\n" in text breaks the line.
    void Add(HWND tool, const std::string& text);
    // Lets the tooltip see a mouse message taken from the queue.
    void Relay(const MSG& message);
    // The form is now shown at dpi, with font: the hints' text and the width they wrap at
    // follow.
    void SetDpi(UINT dpi, HFONT font);

  private:
    NativeWindow window_;
    HWND owner_;
    UINT dpi_;
    bool wraps_ = false;  // a hint has several lines
};

}  // namespace velmora::ui::win
