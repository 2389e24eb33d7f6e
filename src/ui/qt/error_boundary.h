#pragma once

#include <exception>
#include <functional>

#include "ui/application.h"

namespace ui::qt {

// Qt's event loop must never see an exception. Every call into window logic goes through Call,
// which hands whatever escapes to the application's error handler and carries on.
class ErrorBoundary {
  public:
    void SetHandler(ErrorHandler handler) { handler_ = std::move(handler); }

    // Runs action; false when an error escaped it (it has been reported).
    bool Call(const std::function<void()>& action) noexcept;
    // Hands an error to the application's error handler.
    void Report(const std::exception& error) noexcept;

  private:
    void ReportCurrent() noexcept;

    ErrorHandler handler_;
};

}  // namespace ui::qt
