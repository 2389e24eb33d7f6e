#include "ui/win/win32_label.h"

#include <windowsx.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "ui/win/accessible_override.h"
#include "ui/win/dpi.h"
#include "ui/win/wide_text.h"

namespace velmora::ui::win {

Win32Label::Win32Label(HWND parent, int id, const LabelLayout& layout, ErrorBoundary& errors)
    : MouseLabel(errors),
      font_(layout.font),
      gdi_font_(std::make_unique<GdiFont>(layout.font)),
      hand_cursor_(layout.hand_cursor),
      link_address_(Widen(layout.link_address)),
      dpi_(kLayoutDpi) {
    const Bounds& at = layout.bounds;
    // SS_NOTIFY: the static takes the mouse instead of letting it through to the form.
    // One line, cut at the label's fixed width rather than wrapped into an invisible second
    // line.
    window_.Attach(::CreateWindowExW(
        0, L"STATIC", Widen(layout.caption).c_str(),
        WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, at.left, at.top,
        at.width, at.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr));
    if (window_.Handle() == nullptr) {
        throw std::runtime_error("cannot create the label " + layout.name);
    }
    window_.SetFont(gdi_font_->Handle(), false);
    window_.SetUserData(reinterpret_cast<LONG_PTR>(this));
    static_procedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        window_.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Label::Procedure)));
}

Win32Label::~Win32Label() {
    if (window_.Exists()) {
        ::SetWindowLongPtrW(window_.Handle(), GWLP_WNDPROC,
                            reinterpret_cast<LONG_PTR>(static_procedure_));
        window_.SetUserData(0);
    }
}

void Win32Label::SetFontColor(Color color) {
    font_.color = color;
    window_.Invalidate();
}

void Win32Label::SetFontStyle(FontStyle style) {
    if (style == font_.style) {
        return;
    }
    font_.style = style;
    ReplaceFont();
}

void Win32Label::SetDpi(UINT dpi) {
    if (dpi == dpi_) {
        return;
    }
    dpi_ = dpi;
    ReplaceFont();
}

void Win32Label::ReplaceFont() {
    // The new font is in place before anything paints: a static control repaints at once when
    // it is handed a font to redraw with, and that paint would still use the old one. The old
    // font lives until the control has let go of it.
    std::unique_ptr<GdiFont> old =
        std::exchange(gdi_font_, std::make_unique<GdiFont>(ScaleToDpi(font_, dpi_)));
    window_.SetFont(gdi_font_->Handle(), false);
    window_.Invalidate();
}

void Win32Label::SetDcColours(HDC dc) const {
    ::SetTextColor(dc, RGB(font_.color.red, font_.color.green, font_.color.blue));
    ::SetBkMode(dc, TRANSPARENT);
}

LRESULT CALLBACK Win32Label::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* label = reinterpret_cast<Win32Label*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (label == nullptr) {
        return ::DefWindowProcW(window, message, w, l);
    }
    // Nothing may unwind into the system's code that called us.
    try {
        return label->OnMessage(message, w, l);
    } catch (...) {
        label->Errors().ReportCurrent();
        return ::CallWindowProcW(label->static_procedure_, window, message, w, l);
    }
}

LRESULT Win32Label::OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = ::BeginPaint(window_.Handle(), &paint);
            Paint(dc);
            ::EndPaint(window_.Handle(), &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(w));
            return 0;
        case WM_SETCURSOR:
            if (hand_cursor_) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        case WM_MOUSEMOVE:
            if (!inside_) {
                inside_ = true;
                TRACKMOUSEEVENT track{};
                track.cbSize = sizeof track;
                track.dwFlags = TME_LEAVE;
                track.hwndTrack = window_.Handle();
                ::TrackMouseEvent(&track);
                MouseEntered();
            }
            return 0;
        case WM_MOUSELEAVE:
            inside_ = false;
            MouseLeft();
            return 0;
        case WM_LBUTTONDOWN:
            LeftPressed();
            ::SetCapture(window_.Handle());
            return 0;
        case WM_LBUTTONDBLCLK:
            LeftDoubleClicked();
            return 0;
        case WM_LBUTTONUP: {
            // Decided before the capture goes: losing it ends the press.
            const bool click = LeftReleased(Over(l));
            if (::GetCapture() == window_.Handle()) {
                ::ReleaseCapture();
            }
            if (click) {
                Click();
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            PressLost();
            break;
        case WM_GETOBJECT:
            if (const LRESULT answer = AccessibleObject(w, l)) {
                return answer;
            }
            break;
        case kDefaultAction:
            // As the mouse clicks: the label's handler runs from the message loop.
            Click();
            return 0;
        default:
            break;
    }
    return ::CallWindowProcW(static_procedure_, window_.Handle(), message, w, l);
}

void Win32Label::Paint(HDC dc) {
    HWND window = window_.Handle();
    const int saved = ::SaveDC(dc);
    RECT client{};
    ::GetClientRect(window, &client);
    // Colours come from the parent, as for any static control.
    auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(window), WM_CTLCOLORSTATIC,
                                                         reinterpret_cast<WPARAM>(dc),
                                                         reinterpret_cast<LPARAM>(window)));
    ::FillRect(dc, &client, brush != nullptr ? brush : BackgroundBrush());
    ::SelectObject(dc, gdi_font_->Handle());
    // The label is as high as the font's characters. Fonts whose cell is taller than that
    // (internal leading above the characters) are shifted up by it, so that the characters
    // themselves stay inside the label; for 宋体 the shift is zero.
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    RECT text = client;
    text.top -= metrics.tmInternalLeading;
    std::wstring caption(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()))));
    ::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    ::RestoreDC(dc, saved);
}

LRESULT Win32Label::AccessibleObject(WPARAM w, LPARAM l) {
    // A plain label is the static text the system describes; only a link says more.
    if (link_address_.empty() || static_cast<DWORD>(l) != static_cast<DWORD>(OBJID_CLIENT)) {
        return 0;
    }
    AccessibleOverride::Texts texts;
    texts.name = Widen(window_.Text());
    texts.role = ROLE_SYSTEM_LINK;
    // Browsers give a link's address as its value; screen readers read the description.
    texts.description = link_address_;
    texts.value = link_address_;
    texts.states_added = STATE_SYSTEM_LINKED;
    texts.states_removed = STATE_SYSTEM_READONLY;
    texts.default_action = L"跳转";
    texts.action_message = kDefaultAction;
    return AccessibleOverride::Answer(window_.Handle(), w, texts);
}

bool Win32Label::Over(LPARAM point) const {
    RECT client{};
    ::GetClientRect(window_.Handle(), &client);
    const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    return ::PtInRect(&client, at) != FALSE;
}

}  // namespace velmora::ui::win
