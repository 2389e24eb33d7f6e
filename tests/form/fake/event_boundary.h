#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/application.h"

namespace velmora::fake {

// Where the front end calls into the window logic: a click, a column click, a mouse event, a
// close, a message for the hook. As the application object promises, no error crosses it: an
// error that leaves the handler is caught here and handed to the handler set by
// Application::SetOnException. An error that finds no such handler, or that is no
// std::exception, is kept in Uncaught() so that a test sees it.
class EventBoundary {
  public:
    void SetErrorHandler(ui::ErrorHandler handler) { error_handler_ = std::move(handler); }
    void Call(const std::function<void()>& handler);
    // An error handed over as if it had left a handler.
    void Report(const std::exception& error);

    const std::vector<std::string>& Uncaught() const { return uncaught_; }

  private:
    ui::ErrorHandler error_handler_;
    std::vector<std::string> uncaught_;
};

}  // namespace velmora::fake
