#pragma once

#include <windows.h>

#include "ui/font.h"
#include "ui/form_layout.h"

namespace velmora::ui::win {

// Screen pixels per inch. Layouts are given in pixels at kLayoutDpi and drawn at the DPI of the
// window that shows them: a window on a display at 150% has 144. The functions that give a
// window's own DPI came with Windows 10; they are looked up at run time, and without them (on
// Windows 7 and 8) every window has the system's DPI.

constexpr UINT kLayoutDpi = 96;

// A length of the layout at dpi, rounded to the nearest pixel.
int ScaleToDpi(int pixels, UINT dpi);
Bounds ScaleToDpi(const Bounds& bounds, UINT dpi);
// The font with its character height scaled to dpi.
Font ScaleToDpi(const Font& font, UINT dpi);

// The system's DPI: that of the primary display when the user logged on.
UINT SystemDpi();
// The DPI of the display the window is on (GetDpiForWindow), or the system's DPI where the
// system cannot tell.
UINT WindowDpi(HWND window);
// The window rectangle of a window with this client area, style and extended style, with the
// frame and title bar as large as they are drawn at dpi.
RECT FrameForClient(const RECT& client, DWORD style, DWORD ex_style, UINT dpi);
// The width in pixels of the system's small icons at dpi (16 at 96).
int SmallIconSize(UINT dpi);

}  // namespace velmora::ui::win
