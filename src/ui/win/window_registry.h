#pragma once

#include <windows.h>

#include <unordered_map>

#include "ui/window.h"

namespace velmora::ui::win {

// Which of our ui::Window objects stands for which native window, so that a message taken from
// the queue can name the window object it is for.
class WindowRegistry {
  public:
    void Add(HWND handle, Window& window) { windows_[handle] = &window; }
    void Remove(HWND handle) { windows_.erase(handle); }
    // The window object of handle, or nullptr when it is none of ours.
    Window* Find(HWND handle) const;
    // The native window of one of ours, or nullptr.
    HWND HandleOf(const Window& window) const;

  private:
    std::unordered_map<HWND, Window*> windows_;
};

}  // namespace velmora::ui::win
