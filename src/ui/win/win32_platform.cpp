#include "ui/win/win32_platform.h"

#include <commctrl.h>
#include <objbase.h>

namespace velmora::ui::win {

Win32Platform::Win32Platform(HINSTANCE instance)
    // The shell's file information and the open dialog want a single-threaded apartment.
    : com_ready_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))),
      application_(instance) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    ::InitCommonControlsEx(&controls);
}

Win32Platform::~Win32Platform() {
    if (com_ready_) {
        ::CoUninitialize();
    }
}

}  // namespace velmora::ui::win
