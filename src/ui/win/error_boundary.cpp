#include "ui/win/error_boundary.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "ui/win/wide_text.h"

namespace ui::win {

void ShowStopBox(const char* text, const char* caption) noexcept {
    // Modal to the whole program: owned by the active window, or, when the error came while
    // another program was in front (a drop from the file manager), disabling all our windows.
    HWND owner = ::GetActiveWindow();
    const UINT flags = MB_OK | MB_ICONSTOP | (owner == nullptr ? MB_TASKMODAL : 0);
    try {
        const std::wstring wide_text = Widen(text);
        const std::wstring wide_caption = caption != nullptr ? Widen(caption) : std::wstring();
        ::MessageBoxW(owner, wide_text.c_str(), caption != nullptr ? wide_caption.c_str() : nullptr,
                      flags);
    } catch (...) {
        // No memory for the texts: the box cannot be shown.
    }
}

bool ErrorBoundary::Call(const std::function<void()>& action) noexcept {
    try {
        action();
        return true;
    } catch (...) {
        ReportCurrent();
        return false;
    }
}

void ErrorBoundary::ReportCurrent() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(std::runtime_error("未知错误"));
    }
}

void ErrorBoundary::Report(const std::exception& error) noexcept {
    try {
        if (handler_) {
            handler_(error);
            return;
        }
        // Nobody installed a handler: the system's own stop box is the last resort.
        ShowStopBox(error.what(), nullptr);
    } catch (...) {
        // The handler itself failed; there is nobody left to tell.
    }
}

}  // namespace ui::win
