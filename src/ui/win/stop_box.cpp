#include "ui/win/stop_box.h"

#include <windows.h>

#include <string>

#include "ui/win/wide_text.h"

namespace velmora::ui::win {

void ShowStopBox(const char* text, const char* caption) noexcept {
    // Modal to the whole program: owned by the active window, or, when the error came while
    // another program was in front (a drop from the file manager), disabling all our windows.
    HWND owner = ::GetActiveWindow();
    const UINT flags = MB_OK | MB_ICONSTOP | (owner == nullptr ? MB_TASKMODAL : 0);
    try {
        const std::wstring wide_text = Widen(text);
        const std::wstring wide_caption = caption != nullptr ? Widen(caption) : std::wstring();
        ::MessageBoxW(owner, wide_text.c_str(), caption != nullptr ? wide_caption.c_str() : nullptr,
                      flags);
    } catch (...) {
        // No memory for the texts: the box cannot be shown.
    }
}

}  // namespace velmora::ui::win
