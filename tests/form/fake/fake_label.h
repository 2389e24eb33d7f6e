#pragma once

#include <functional>

#include "fake/event_boundary.h"
#include "ui/font.h"
#include "ui/label.h"

namespace velmora::fake {

// A label whose font starts as the layout gives it. The mouse events are delivered through the
// event boundary; a double click delivers a click first and then the double click.
class FakeLabel : public ui::Label {
  public:
    FakeLabel(const ui::Font& font, EventBoundary& boundary)
        : color_(font.color), style_(font.style), boundary_(boundary) {}

    void SetFontColor(ui::Color color) override { color_ = color; }
    void SetFontStyle(ui::FontStyle style) override { style_ = style; }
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

    void Click() { boundary_.Call(on_click_); }
    void DoubleClick() {
        boundary_.Call(on_click_);
        boundary_.Call(on_dbl_click_);
    }
    void MouseEnter() { boundary_.Call(on_mouse_enter_); }
    void MouseLeave() { boundary_.Call(on_mouse_leave_); }

    ui::Color CurrentColor() const { return color_; }
    ui::FontStyle CurrentStyle() const { return style_; }

  private:
    ui::Color color_;
    ui::FontStyle style_;
    EventBoundary& boundary_;
    std::function<void()> on_click_;
    std::function<void()> on_dbl_click_;
    std::function<void()> on_mouse_enter_;
    std::function<void()> on_mouse_leave_;
};

}  // namespace velmora::fake
