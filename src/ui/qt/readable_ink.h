#pragma once

#include "ui/font.h"

namespace velmora::ui::qt {

// The contrast ratio of two colours as the web's accessibility guidelines define it: from 1 (the
// same) to 21 (black on white).
double ContrastRatio(Color a, Color b);

// The colour to draw `ink` with on `background`. On a light background the ink as given; on a
// dark one (where white gives more contrast than black) a lighter tone of the same hue, mixed
// with just enough white for a contrast of at least 4.5:1, the least that normal text should
// have. The designed colours were chosen for a light window; a dark desktop theme would
// otherwise draw dark teal or blue on near black.
Color ReadableInk(Color ink, Color background);

}  // namespace velmora::ui::qt
