#pragma once

#include <functional>

#include "fake/event_boundary.h"
#include "ui/button.h"

namespace velmora::fake {

// A push button; Click() is the user's click, delivered through the event boundary.
class FakeButton : public ui::Button {
  public:
    explicit FakeButton(EventBoundary& boundary) : boundary_(boundary) {}

    void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
    void Click() { boundary_.Call(on_click_); }

  private:
    EventBoundary& boundary_;
    std::function<void()> on_click_;
};

}  // namespace velmora::fake
