#pragma once

namespace velmora::ui::win {

// A message box with an OK button and the stop icon, modal to the whole program.
void ShowStopBox(const char* text, const char* caption) noexcept;

}  // namespace velmora::ui::win
