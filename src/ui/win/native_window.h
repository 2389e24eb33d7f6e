/*
 * Holds one window handle without owning it and turns common window operations into single Win32
 * calls on it, passing text as UTF-8 that is widened or narrowed at the boundary. Copies share the
 * same handle, and the window is destroyed only by an explicit Destroy.
 */
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "ui/win/wide_text.h"

namespace velmora::ui::win {

// A thin wrapper of a window handle: one line per system call, nothing owned.
class NativeWindow {
  public:
    NativeWindow() = default;
    explicit NativeWindow(HWND window) : window_(window) {}

    HWND Handle() const { return window_; }
    void Attach(HWND window) { window_ = window; }
    // A handle can outlive its window, so this checks both that one was attached and that the
    // system still knows it.
    bool Exists() const { return window_ != nullptr && ::IsWindow(window_) != FALSE; }

    // SendMsg waits until the window procedure has handled the message, while PostMsg only queues
    // it and reports whether queueing worked.
    LRESULT SendMsg(UINT message, WPARAM w = 0, LPARAM l = 0) const {
        return ::SendMessageW(window_, message, w, l);
    }
    bool PostMsg(UINT message, WPARAM w = 0, LPARAM l = 0) const {
        return ::PostMessageW(window_, message, w, l) != FALSE;
    }
    void SetText(const std::string& text) const { ::SetWindowTextW(window_, Widen(text).c_str()); }
    std::string Text() const;
    void SetFont(HFONT font, bool redraw = true) const {
        SendMsg(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
    }
    void Show(int command) const { ::ShowWindow(window_, command); }
    void Update() const { ::UpdateWindow(window_); }
    void Invalidate() const { ::InvalidateRect(window_, nullptr, TRUE); }
    void Destroy() const { ::DestroyWindow(window_); }
    LONG_PTR UserData() const { return ::GetWindowLongPtrW(window_, GWLP_USERDATA); }
    void SetUserData(LONG_PTR data) const { ::SetWindowLongPtrW(window_, GWLP_USERDATA, data); }
    void AcceptFiles() const { ::DragAcceptFiles(window_, TRUE); }

  private:
    HWND window_ = nullptr;
};

}  // namespace velmora::ui::win
