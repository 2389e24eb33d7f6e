#include <windows.h>

#include <exception>

#include "form/run_velmora.h"
#include "ui/win/stop_box.h"
#include "ui/win/win32_platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        velmora::ui::win::Win32Platform platform(instance);
        platform.Win32App().SetCommandLine(::GetCommandLineW());
        return velmora::form::RunVelmora(platform);
    } catch (const std::exception& error) {
        // The window could not be made: say why rather than vanish.
        velmora::ui::win::ShowStopBox(error.what(), nullptr);
        return 1;
    }
}
