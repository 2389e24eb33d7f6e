#pragma once

#include "ui/form_layout.h"

namespace velmora::form {

// The main window's layout: components, places, captions, hints, the dialog's filter.
const ui::FormLayout& Form1Layout();

// The link label's colours.
constexpr ui::Color kLinkColor{0, 128, 128};     // teal
constexpr ui::Color kLinkHoverColor{0, 0, 255};  // blue, while the pointer is over it

}  // namespace velmora::form
