/*
 * Converts layout pixels at 96 DPI to a window's DPI and asks the system for sizes that depend on
 * DPI. It calls the per-DPI user32 functions where this Windows has them and falls back to the
 * older system-wide calls where it does not. Each such function is looked up once, in a
 * function-local static, on its first use.
 */
#include "ui/win/dpi.h"

namespace velmora::ui::win {

namespace {

// A function of user32 that older Windows lack, or nullptr there.
template <class Function>
Function NewerUserFunction(const char* name) {
    // GetModuleHandleW neither loads user32 nor adds a reference to it, so nothing needs freeing
    // afterwards.
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    const FARPROC found = user32 != nullptr ? ::GetProcAddress(user32, name) : nullptr;
    // Through the generic function pointer type, which the compiler accepts for any signature.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

}  // namespace

int ScaleToDpi(int pixels, UINT dpi) {
    // MulDiv rounds to the nearest pixel. At 144 DPI, 10 pixels give 10*144/96 = 15, and 11 give
    // 16.5, rounded to 17.
    return ::MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(kLayoutDpi));
}

Bounds ScaleToDpi(const Bounds& bounds, UINT dpi) {
    return {ScaleToDpi(bounds.left, dpi), ScaleToDpi(bounds.top, dpi),
            ScaleToDpi(bounds.width, dpi), ScaleToDpi(bounds.height, dpi)};
}

Font ScaleToDpi(const Font& font, UINT dpi) {
    Font scaled = font;
    scaled.height = ScaleToDpi(font.height, dpi);
    return scaled;
}

UINT SystemDpi() {
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) {
        return kLayoutDpi;
    }
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kLayoutDpi;
}

UINT WindowDpi(HWND window) {
    static const auto get_dpi_for_window =
        NewerUserFunction<GetDpiForWindowFunction>("GetDpiForWindow");
    if (get_dpi_for_window != nullptr) {
        const UINT dpi = get_dpi_for_window(window);
        // A result of 0 means the call gave no DPI for this handle, so the system DPI stands in.
        if (dpi != 0) {
            return dpi;
        }
    }
    return SystemDpi();
}

RECT FrameForClient(const RECT& client, DWORD style, DWORD ex_style, UINT dpi) {
    static const auto adjust_for_dpi =
        NewerUserFunction<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame = client;
    if (adjust_for_dpi == nullptr || !adjust_for_dpi(&frame, style, FALSE, ex_style, dpi)) {
        // The frame is reset because the failed call may have left it altered. The older call
        // sizes the frame at the system DPI, whatever dpi is.
        frame = client;
        ::AdjustWindowRectEx(&frame, style, FALSE, ex_style);
    }
    return frame;
}

int SmallIconSize(UINT dpi) {
    static const auto metrics_for_dpi =
        NewerUserFunction<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (metrics_for_dpi != nullptr) {
        const int size = metrics_for_dpi(SM_CXSMICON, dpi);
        if (size > 0) {
            return size;
        }
    }
    // Scales the size at the system DPI by dpi over the system DPI. With a system DPI of 96, 16
    // pixels give 24 at 144.
    return ::MulDiv(::GetSystemMetrics(SM_CXSMICON), static_cast<int>(dpi),
                    static_cast<int>(SystemDpi()));
}

}  // namespace velmora::ui::win
