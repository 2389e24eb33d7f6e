#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velmora::ui::win {

// A block of dropped files as the shell hands one over with WM_DROPFILES (a DROPFILES header
// and the names in UTF-16, each ended by a NUL, the list by another), in movable global memory:
// whoever takes the message releases it with DragFinish. nullptr when there is no memory.
HGLOBAL MakeDropBlock(const std::vector<std::wstring>& paths);

// The paths of a command line, the program's own name left out, each made absolute from the
// working folder as the shell gives dropped names, every name kept as it was given.
std::vector<std::wstring> CommandLinePaths(const wchar_t* command_line);

}  // namespace velmora::ui::win
