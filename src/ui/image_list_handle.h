#pragma once

namespace velmora::ui {

// An image list the front end knows by this opaque value (the system's small-icon list).
struct ImageListTag;
using ImageListHandle = ImageListTag*;

}  // namespace velmora::ui
