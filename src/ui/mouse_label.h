#pragma once

#include <functional>

#include "ui/error_boundary.h"
#include "ui/label.h"

namespace velmora::ui {

// What a label makes of the mouse, whatever draws it: the front end reports the mouse as its
// platform sees it, and the handlers run here, through the error boundary. A click counts when
// the left button went down over the label and comes up over it; the second press of a double
// click only double clicks, and its release is no click.
class MouseLabel : public Label {
  public:
    void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
    void SetOnDblClick(std::function<void()> handler) override {
        on_dbl_click_ = std::move(handler);
    }
    void SetOnMouseEnter(std::function<void()> handler) override {
        on_mouse_enter_ = std::move(handler);
    }
    void SetOnMouseLeave(std::function<void()> handler) override {
        on_mouse_leave_ = std::move(handler);
    }

  protected:
    explicit MouseLabel(ErrorBoundary& errors) : errors_(errors) {}

    ErrorBoundary& Errors() { return errors_; }

    void MouseEntered() { errors_.Call(on_mouse_enter_); }
    void MouseLeft() { errors_.Call(on_mouse_leave_); }
    // The left button went down over the label.
    void LeftPressed() { pressed_ = true; }
    // The left button came up, over the label or not: true when that completes a click, which
    // the front end then fires with Click (after letting go of the mouse, where it held it).
    bool LeftReleased(bool over);
    void Click() { errors_.Call(on_click_); }
    // The second press of a double click.
    void LeftDoubleClicked();
    // The mouse was taken away while the button was down: the press no longer counts.
    void PressLost() { pressed_ = false; }

  private:
    ErrorBoundary& errors_;
    bool pressed_ = false;
    std::function<void()> on_click_;
    std::function<void()> on_dbl_click_;
    std::function<void()> on_mouse_enter_;
    std::function<void()> on_mouse_leave_;
};

}  // namespace velmora::ui
