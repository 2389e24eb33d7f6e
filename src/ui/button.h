#pragma once

#include <functional>

namespace velmora::ui {

// A push button; its caption, hint and place come from the form's layout.
class Button {
  public:
    virtual ~Button() = default;

    virtual void SetOnClick(std::function<void()> handler) = 0;
    // A disabled button is shown greyed and cannot be pressed.
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace velmora::ui
