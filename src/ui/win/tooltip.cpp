/*
 * Wraps one tooltip control that belongs to a form. The constructor creates the popup, Add
 * registers each tool window by its handle together with its hint, Relay passes it the mouse
 * messages that the message loop takes, and SetDpi rescales it. The wrap width is set only once
 * some hint contains a line break. SetDpi then sets it again at the new DPI, from the same 96-DPI
 * constant.
 */
#include "ui/win/tooltip.h"

#include <commctrl.h>

#include <stdexcept>

#include "ui/win/dpi.h"
#include "ui/win/wide_text.h"

namespace velmora::ui::win {

namespace {

// Wide enough for the longest hint line; lines break only where the hint has "\n". At 96 DPI.
constexpr int kMaxTipWidth = 600;

}  // namespace

// Until SetDpi is first called, Add scales the wrap width for kLayoutDpi.
Tooltip::Tooltip(HWND owner) : owner_(owner), dpi_(kLayoutDpi) {
    window_.Attach(::CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(owner, GWLP_HINSTANCE)), nullptr));
    if (window_.Handle() == nullptr) {
        throw std::runtime_error("cannot create the tooltip control");
    }
}

Tooltip::~Tooltip() {
    if (window_.Exists()) {
        window_.Destroy();
    }
}

void Tooltip::Add(HWND tool, const std::string& text) {
    if (text.find('\n') != std::string::npos) {
        wraps_ = true;
        // A tooltip with no maximum width ignores line breaks and shows one line; once a width is
        // set, each "\n" starts a new line.
        window_.SendMsg(TTM_SETMAXTIPWIDTH, 0, ScaleToDpi(kMaxTipWidth, dpi_));
    }
    std::wstring wide = Widen(text);
    TTTOOLINFOW info{};
    // The oldest layout of the record, which every version of the control accepts.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND makes uId the tool's window handle, so the tool is the whole control rather
    // than a rectangle of the owner.
    info.uFlags = TTF_IDISHWND;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    // The control copies the text during TTM_ADDTOOLW, so the local string may end when Add
    // returns.
    info.lpszText = wide.data();
    window_.SendMsg(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltip::SetDpi(UINT dpi, HFONT font) {
    dpi_ = dpi;
    window_.SetFont(font, false);
    if (wraps_) {
        window_.SendMsg(TTM_SETMAXTIPWIDTH, 0, ScaleToDpi(kMaxTipWidth, dpi_));
    }
}

void Tooltip::Relay(const MSG& message) {
    if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
        // TTM_RELAYEVENT takes a pointer to a non-const MSG, so a copy is passed rather than the
        // caller's message.
        MSG copy = message;
        window_.SendMsg(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
    }
}

}  // namespace velmora::ui::win
