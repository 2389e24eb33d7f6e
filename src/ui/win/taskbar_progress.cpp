/*
 * Shows done out of total on the window's taskbar button through ITaskbarList3, creating that COM
 * object on the first Show and taking the bar away in Clear and on destruction. CoCreateInstance
 * needs COM initialized on the calling thread.
 */
#include "ui/win/taskbar_progress.h"

namespace velmora::ui::win {

TaskbarProgress::~TaskbarProgress() {
    Clear();
    if (taskbar_ != nullptr) {
        taskbar_->Release();
    }
}

bool TaskbarProgress::Ready() {
    // Creation is tried only once; after a failure taskbar_ stays null and every later Show does
    // nothing.
    if (!tried_) {
        tried_ = true;
        void* made = nullptr;
        if (SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_ITaskbarList3, &made))) {
            taskbar_ = static_cast<ITaskbarList3*>(made);
            if (FAILED(taskbar_->HrInit())) {
                taskbar_->Release();
                taskbar_ = nullptr;
            }
        }
    }
    return taskbar_ != nullptr;
}

void TaskbarProgress::Show(int done, int total) {
    // shown_ is ORed, so it stays true once any update succeeded and Clear still resets the bar
    // after a later failed one.
    if (total <= 0 || done < 0 || !Ready()) {
        return;
    }
    // The bar turns from no progress to normal progress by itself.
    shown_ = SUCCEEDED(taskbar_->SetProgressValue(window_, static_cast<ULONGLONG>(done),
                                                  static_cast<ULONGLONG>(total))) ||
             shown_;
}

void TaskbarProgress::Clear() {
    // shown_ is set only after Ready succeeded, so taskbar_ is non-null here.
    if (shown_) {
        shown_ = false;
        taskbar_->SetProgressState(window_, TBPF_NOPROGRESS);
    }
}

}  // namespace velmora::ui::win
