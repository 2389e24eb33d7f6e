#include "ui/qt/error_boundary.h"

#include <cstdio>
#include <stdexcept>

namespace ui::qt {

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
        // Nobody installed a handler yet (the window is still being built): say it on stderr.
        std::fprintf(stderr, "velmora: %s\n", error.what());
    } catch (...) {
        // The handler itself failed; there is nobody left to tell.
    }
}

}  // namespace ui::qt
