#pragma once

#include <functional>

#include "ui/application.h"

namespace ui::win {

// A message box with an OK button and the stop icon, modal to the whole program.
void ShowStopBox(const char* text, const char* caption) noexcept;

// Where the system calls into C++ (window procedures, the message loop, dialog hooks) no
// exception may pass. Every call into window logic goes through Call, which hands whatever
// escapes to the application's error handler and carries on.
class ErrorBoundary {
  public:
    void SetHandler(ErrorHandler handler) { handler_ = std::move(handler); }

    // Runs action; false when an error escaped it (it has been reported).
    bool Call(const std::function<void()>& action) noexcept;
    // Reports the exception being handled; call it only inside a catch block.
    void ReportCurrent() noexcept;
    // Hands an error to the application's error handler.
    void Report(const std::exception& error) noexcept;

  private:
    ErrorHandler handler_;
};

}  // namespace ui::win
