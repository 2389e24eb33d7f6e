#include "ui/mouse_label.h"

namespace velmora::ui {

bool MouseLabel::LeftReleased(bool over) {
    const bool click = pressed_ && over;
    pressed_ = false;
    return click;
}

void MouseLabel::LeftDoubleClicked() {
    // The first press of the pair has been clicked already; this one only double clicks, and
    // its release is no click.
    pressed_ = false;
    errors_.Call(on_dbl_click_);
}

}  // namespace velmora::ui
