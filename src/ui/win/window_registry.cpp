#include "ui/win/window_registry.h"

namespace ui::win {

Window* WindowRegistry::Find(HWND handle) const {
    const auto found = windows_.find(handle);
    return found == windows_.end() ? nullptr : found->second;
}

}  // namespace ui::win
