/*
 * Answers both lookups on the handle-to-window map: by handle through the hash lookup, by window
 * object through a scan of every entry.
 */
#include "ui/win/window_registry.h"

namespace velmora::ui::win {

Window* WindowRegistry::Find(HWND handle) const {
    const auto found = windows_.find(handle);
    return found == windows_.end() ? nullptr : found->second;
}

HWND WindowRegistry::HandleOf(const Window& window) const {
    // No reverse map exists, so the cost grows with the number of registered windows.
    for (const auto& [handle, ours] : windows_) {
        if (ours == &window) {
            return handle;
        }
    }
    return nullptr;
}

}  // namespace velmora::ui::win
