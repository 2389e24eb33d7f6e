#include "ui/error_boundary.h"

#include <stdexcept>

namespace velmora::ui {

bool ErrorBoundary::Call(const std::function<void()>& action) noexcept {
    if (!action) {
        return true;
    }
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
        try {
            Report(std::runtime_error("未知错误"));
        } catch (...) {
            // No memory for the text.
        }
    }
}

void ErrorBoundary::Report(const std::exception& error) noexcept {
    try {
        if (handler_) {
            handler_(error);
        } else if (last_resort_) {
            last_resort_(error);
        }
    } catch (...) {
        // The handler itself failed; there is nobody left to tell.
    }
}

}  // namespace velmora::ui
