#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velmora::driver {

// A WM_DROPFILES block with the names (UTF-8) in UTF-16, as the shell hands it over; the
// receiver frees it.
HGLOBAL MakeDrop(const std::vector<std::string>& names);

// Posts a left click on the header of a list view's column; the caller pumps the messages.
void PostHeaderClick(HWND list, int column);

}  // namespace velmora::driver
