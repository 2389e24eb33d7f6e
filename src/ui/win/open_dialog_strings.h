#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui::win {

// Tells whether a byte starts a double-byte character of the ANSI code page.
using LeadBytePredicate = bool (*)(unsigned char byte);

// Whether the text's last character is a backslash (not the trail byte of a double-byte one).
bool EndsWithBackslash(const std::string& text, LeadBytePredicate is_lead_byte);

// The filter "text|pattern|text|pattern" as the open dialog takes it: every "|" a NUL, the
// whole ended by two NULs.
std::string DialogFilter(const std::string& filter);

// The full paths in the selection buffer of a confirmed multi-select open dialog, in the order
// the dialog wrote them. The buffer holds either one full path, or the folder followed by the
// names in it, each ended by a NUL and the list by an empty name. Nothing is read past size.
std::vector<std::string> ParseSelection(const char* buffer, std::size_t size,
                                        LeadBytePredicate is_lead_byte);

}  // namespace ui::win
