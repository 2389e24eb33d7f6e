#include <windows.h>

#include "form/run_velmora.h"
#include "ui/win/win32_platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    ui::win::Win32Platform platform(instance);
    return RunVelmora(platform);
}
