#pragma once

#include <windows.h>

#include <commctrl.h>

namespace velmora::ui::win {

// The system's icon list whose icons a window at dpi shows beside its small texts. The system
// keeps its icon lists of every size in step: an icon has the same index in all of them. When
// bound, the system's small-icon list, holds icons of another size than the system's small
// icons at dpi (the window is on a display whose scale differs from the system's), the system
// list of that size is taken instead, or, without one, the largest smaller one. A list that is
// not the system's, or the right size, is returned as it is.
HIMAGELIST SmallIconsAt(HIMAGELIST bound, UINT dpi);

}  // namespace velmora::ui::win
