#pragma once

#include <functional>

#include "ui/font.h"

namespace velmora::ui {

// A text label that reacts to the mouse.
class Label {
  public:
    virtual ~Label() = default;

    virtual void SetFontColor(Color color) = 0;
    virtual void SetFontStyle(FontStyle style) = 0;

    // A click counts when the button is released over the label. A double click delivers a
    // click first and then the double click.
    virtual void SetOnClick(std::function<void()> handler) = 0;
    virtual void SetOnDblClick(std::function<void()> handler) = 0;
    virtual void SetOnMouseEnter(std::function<void()> handler) = 0;
    virtual void SetOnMouseLeave(std::function<void()> handler) = 0;
};

}  // namespace velmora::ui
