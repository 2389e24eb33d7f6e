/*
 * Runs the message hook inside the error boundary; without a hook nothing is handled.
 */
#include "ui/application_base.h"

namespace velmora::ui {

bool ApplicationBase::PassToHook(AppMessage& message) {
    bool handled = false;
    return errors_.Call([&] {
        if (hook_) {
            hook_(message, handled);
        }
    }) && handled;
}

}  // namespace velmora::ui
