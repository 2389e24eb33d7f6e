#pragma once

#include <functional>

#include "fake/event_boundary.h"
#include "ui/button.h"

namespace velmora::fake {

// A push button; Click() is the user's click, delivered through the event boundary, also while
// the button is disabled (as a click already queued, or a keystroke, may arrive).
class FakeButton : public ui::Button {
  public:
    explicit FakeButton(EventBoundary& boundary) : boundary_(boundary) {}

    void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void Click() { boundary_.Call(on_click_); }

    bool Enabled() const { return enabled_; }

  private:
    EventBoundary& boundary_;
    std::function<void()> on_click_;
    bool enabled_ = true;
};

}  // namespace velmora::fake
