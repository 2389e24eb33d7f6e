#include "ui/win/error_boundary.h"

#include <windows.h>

#include <stdexcept>

namespace ui::win {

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
        ::MessageBoxA(::GetActiveWindow(), error.what(), nullptr, MB_OK | MB_ICONSTOP);
    } catch (...) {
        // The handler itself failed; there is nobody left to tell.
    }
}

}  // namespace ui::win
