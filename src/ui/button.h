#pragma once

#include <functional>

namespace ui {

// A push button; its caption, hint and place come from the form's layout.
class Button {
  public:
    virtual ~Button() = default;

    virtual void SetOnClick(std::function<void()> handler) = 0;
};

}  // namespace ui
