#pragma once

#include <cstddef>

namespace velmora::ui {

// Which files a picture pane shows, whatever decoder the platform has: those the window takes
// in (IsJpegName, ui/jpeg_name.h) whose bytes are a JPEG's. A PNG named .jpg, or a JPEG named
// otherwise, is not shown.

// Whether the file's first bytes are a JPEG's start-of-image marker.
bool StartsAsJpeg(const unsigned char* data, std::size_t size);

}  // namespace velmora::ui
