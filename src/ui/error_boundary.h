#pragma once

#include <functional>

#include "ui/application.h"

namespace velmora::ui {

// Where a front end calls into the window logic (an event handler, a window procedure, a dialog
// hook, the message hook) no exception may pass: the system's or the toolkit's code that called
// us cannot unwind. Every such call goes through Call, which hands whatever escapes to the
// application's error handler and carries on.
class ErrorBoundary {
  public:
    // last_resort takes an error when no handler is set yet (the window is still being built);
    // each front end says what that is: a message box, a line on stderr.
    explicit ErrorBoundary(ErrorHandler last_resort) : last_resort_(std::move(last_resort)) {}
    ErrorBoundary(const ErrorBoundary&) = delete;
    ErrorBoundary& operator=(const ErrorBoundary&) = delete;

    void SetHandler(ErrorHandler handler) { handler_ = std::move(handler); }

    // Runs action; false when an error escaped it (it has been reported). An empty action is
    // nothing to run.
    bool Call(const std::function<void()>& action) noexcept;
    // Reports the exception being handled; call it only inside a catch block. One that is no
    // std::exception is reported as "未知错误".
    void ReportCurrent() noexcept;
    // Hands an error to the application's error handler, or to the last resort. An error that
    // either of them raises in turn is dropped: there is nobody left to tell.
    void Report(const std::exception& error) noexcept;

  private:
    ErrorHandler handler_;
    ErrorHandler last_resort_;
};

}  // namespace velmora::ui
