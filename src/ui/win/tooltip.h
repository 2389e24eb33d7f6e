#pragma once

#include <windows.h>

#include <string>

#include "ui/win/native_window.h"

namespace ui::win {

// The tooltip control of a form: shows each tool's hint while the mouse rests on it.
class Tooltip {
  public:
    explicit Tooltip(HWND owner);
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    HWND Handle() const { return window_.Handle(); }
    // Shows text over tool; "\n" in text breaks the line.
    void Add(HWND tool, const std::string& text);

  private:
    NativeWindow window_;
    HWND owner_;
};

}  // namespace ui::win
