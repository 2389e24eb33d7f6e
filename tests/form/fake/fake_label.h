#pragma once

#include "fake/event_boundary.h"
#include "ui/font.h"
#include "ui/mouse_label.h"

namespace velmora::fake {

// A label whose font starts as the layout gives it. The user's mouse reaches it as the front
// ends report it, so the clicks follow their rules: a double click delivers a click first and
// then the double click.
class FakeLabel : public ui::MouseLabel {
  public:
    FakeLabel(const ui::Font& font, EventBoundary& boundary)
        : MouseLabel(boundary), color_(font.color), style_(font.style) {}

    void SetFontColor(ui::Color color) override { color_ = color; }
    void SetFontStyle(ui::FontStyle style) override { style_ = style; }

    // A press and a release over the label.
    void Click() {
        LeftPressed();
        if (LeftReleased(true)) {
            MouseLabel::Click();
        }
    }
    // Two presses and releases in quick succession: the second press arrives as a double click.
    void DoubleClick() {
        Click();
        LeftDoubleClicked();
        LeftReleased(true);
    }
    void MouseEnter() { MouseEntered(); }
    void MouseLeave() { MouseLeft(); }

    ui::Color CurrentColor() const { return color_; }
    ui::FontStyle CurrentStyle() const { return style_; }

  private:
    ui::Color color_;
    ui::FontStyle style_;
};

}  // namespace velmora::fake
