/*
 * Runs a front-end handler and routes whatever it throws to the error handler, or else to the
 * uncaught list.
 */
#include "fake/event_boundary.h"

#include <exception>

namespace velmora::fake {

void EventBoundary::Call(const std::function<void()>& handler) {
    // An empty handler is skipped, as an event with no handler set.
    if (!handler) {
        return;
    }
    try {
        handler();
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        uncaught_.push_back("(an error that is no std::exception)");
    }
}

void EventBoundary::Report(const std::exception& error) {
    if (error_handler_) {
        error_handler_(error);
    } else {
        uncaught_.push_back(error.what());
    }
}

}  // namespace velmora::fake
