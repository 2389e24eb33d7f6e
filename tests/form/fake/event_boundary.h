#pragma once

#include <string>
#include <vector>

#include "ui/error_boundary.h"

namespace velmora::fake {

// Where the front end calls into the window logic: a click, a column click, a mouse event, a
// close, a message for the hook. It is the front ends' own boundary: an error that leaves the
// handler is caught and handed to the handler set by Application::SetOnException. An error that
// finds no such handler is kept in Uncaught() so that a test sees it.
class EventBoundary : public ui::ErrorBoundary {
  public:
    EventBoundary()
        : ui::ErrorBoundary(
              [this](const std::exception& error) { uncaught_.push_back(error.what()); }) {}

    const std::vector<std::string>& Uncaught() const { return uncaught_; }

  private:
    std::vector<std::string> uncaught_;
};

}  // namespace velmora::fake
