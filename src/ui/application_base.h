#pragma once

#include "ui/application.h"
#include "ui/error_boundary.h"

namespace velmora::ui {

// What every front end's application object does alike: it keeps the window logic's message
// hook and error handler, and shows a message to the hook through the error boundary.
class ApplicationBase : public Application {
  public:
    void SetOnMessage(MessageHook hook) override { hook_ = std::move(hook); }
    void SetOnException(ErrorHandler handler) override { errors_.SetHandler(std::move(handler)); }
    void ReportError(const std::exception& error) override { errors_.Report(error); }

    // The boundary every call into the window logic goes through.
    ErrorBoundary& Errors() { return errors_; }

  protected:
    // last_resort: as for ErrorBoundary, what tells of an error before a handler is set.
    explicit ApplicationBase(ErrorHandler last_resort) : errors_(std::move(last_resort)) {}

    bool HasHook() const { return static_cast<bool>(hook_); }
    // Shows message to the hook; true when the hook handled it. A hook that fails has not
    // handled its message, whatever it said before failing.
    bool PassToHook(AppMessage& message);

  private:
    ErrorBoundary errors_;
    MessageHook hook_;
};

}  // namespace velmora::ui
