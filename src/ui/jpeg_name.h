#pragma once

#include <string>

namespace velmora::ui {

// Whether a path names a photo the window takes in: it ends in ".jpg" or ".jpeg", in any letter
// case of those ASCII letters. The intake and the picture panes of both front ends ask this one
// rule.
bool IsJpegName(const std::string& path);

}  // namespace velmora::ui
