#pragma once

#include <windows.h>

#include <shobjidl.h>

namespace velmora::ui::win {

// The progress bar on a window's taskbar button (Windows 7 on), at best effort: where there is
// no taskbar, or the system refuses, nothing is shown and nothing fails. The taskbar's object
// is made on first use, in the thread's COM apartment.
class TaskbarProgress {
  public:
    explicit TaskbarProgress(HWND window) : window_(window) {}
    ~TaskbarProgress();
    TaskbarProgress(const TaskbarProgress&) = delete;
    TaskbarProgress& operator=(const TaskbarProgress&) = delete;

    void Show(int done, int total);
    // Takes the bar away, if it was shown.
    void Clear();

  private:
    bool Ready();

    HWND window_;
    ITaskbarList3* taskbar_ = nullptr;
    bool tried_ = false;
    bool shown_ = false;
};

}  // namespace velmora::ui::win
