#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::ui::win {

// The filter "text|pattern|text|pattern" as the open dialog takes it: every "|" a NUL, the
// whole ended by two NULs.
std::wstring DialogFilter(const std::string& filter);

// The full paths in the selection buffer of a confirmed multi-select open dialog, in the order
// the dialog wrote them, as UTF-8. The buffer holds either one full path, or the folder
// followed by the names in it, each ended by a NUL and the list by an empty name. Nothing is
// read past size (in characters).
std::vector<std::string> ParseSelection(const wchar_t* buffer, std::size_t size);

}  // namespace velmora::ui::win
