/*
 * Builds and runs one top-level form from its layout. Construction registers the window class once
 * and creates the window centred at the system DPI, rescaling it if its display differs. It then
 * makes the controls in tab order, adds hints and lays everything out; any failure after the
 * window exists destroys it. The static Procedure binds the handle to this object at WM_NCCREATE
 * and passes messages to OnMessage, which routes them to the members. The registry holds the form
 * and its list views until WM_NCDESTROY, when Forget removes them and clears the user data.
 */
#include "ui/win/win32_form.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/named_component.h"
#include "ui/win/dpi.h"
#include "ui/win/wide_text.h"

namespace velmora::ui::win {

namespace {

constexpr wchar_t kClassName[] = L"VelmoraForm";
// Each kind of control numbers its IDs from its own base; a button's ID is what DM_GETDEFID
// returns for it.
constexpr int kFirstListViewId = 100;
constexpr int kFirstButtonId = 200;
constexpr int kFirstLabelId = 300;

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // The class is registered once per module instance; a later form finds it, and the procedure
    // passed then goes unused.
    if (::GetClassInfoExW(instance, kClassName, &existing)) {
        return;
    }
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = procedure;
    form.hInstance = instance;
    form.hIcon = ::LoadIconW(instance, L"MAINICON");
    if (form.hIcon == nullptr) {
        form.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    }
    form.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // The class background follows the system's button-face colour, and the brush is a system
    // brush rather than one the class owns.
    form.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    form.lpszClassName = kClassName;
    if (::RegisterClassExW(&form) == 0) {
        throw std::runtime_error("cannot register the form's window class");
    }
}

}  // namespace

Win32Form::Win32Form(HINSTANCE instance, const FormLayout& layout, ErrorBoundary& errors,
                     WindowRegistry& windows, bool main)
    : errors_(errors), windows_(windows), main_(main), layout_(layout), dpi_(SystemDpi()) {
    // The window must exist before the controls, which are made as its children. From here on, a
    // throw must destroy it.
    CreateWindowFor(instance);
    try {
        // The font is made at dpi_ after CreateWindowFor has moved dpi_ to the DPI of the window's
        // display.
        font_ = std::make_unique<GdiFont>(ScaleToDpi(layout_.font, dpi_));
        CreateControls();
        if (layout_.show_hints) {
            AddHints();
        }
        LayOut();
    } catch (...) {
        // Destroying the window leads to WM_NCDESTROY, whose Forget takes the form, and any list
        // views already registered, out of the registry before the exception propagates.
        window_.Destroy();
        throw;
    }
}

Win32Form::~Win32Form() {
    // Going with the object is not being closed: the message loop is not told to end.
    main_ = false;
    if (window_.Exists()) {
        window_.Destroy();
    }
}

namespace {

// The window rectangle of the form at dpi, centred on the desktop; where the desktop is too
// small for it, its title bar stays on the screen.
RECT CentredFrame(const FormLayout& layout, UINT dpi) {
    // Example: a 400x300 client at 144 DPI becomes 600x450, and FrameForClient adds the border and
    // caption. On a 1920-wide screen the left edge is (1920 - width) / 2; a frame wider than the
    // screen gives a negative half, which std::max clamps to 0.
    const RECT client{0, 0, ScaleToDpi(layout.client_width, dpi),
                      ScaleToDpi(layout.client_height, dpi)};
    const RECT frame = FrameForClient(client, Win32Form::kStyle, Win32Form::kExStyle, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    const int top = std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    return RECT{left, top, left + width, top + height};
}

}  // namespace

void Win32Form::CreateWindowFor(HINSTANCE instance) {
    RegisterFormClass(instance, &Win32Form::Procedure);
    // Made at the system's DPI, the primary display's, where it will show.
    const RECT frame = CentredFrame(layout_, dpi_);
    // The procedure learns this object from the creation parameter and keeps window_ set.
    if (::CreateWindowExW(kExStyle, kClassName, Widen(layout_.caption).c_str(), kStyle, frame.left,
                          frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                          nullptr, instance, this) == nullptr) {
        throw std::runtime_error("cannot create the window " + layout_.name);
    }
    // Registering the form lets Dispatch find it as the root window of its controls' messages.
    windows_.Add(window_.Handle(), *this);
    // The display it is on may have another scale than the system's.
    const UINT dpi = WindowDpi(window_.Handle());
    if (dpi != dpi_) {
        dpi_ = dpi;
        // The frame is recomputed at the window's own DPI before any control exists, so the
        // controls are made and laid out at the right scale.
        const RECT scaled = CentredFrame(layout_, dpi_);
        ::SetWindowPos(window_.Handle(), nullptr, scaled.left, scaled.top,
                       scaled.right - scaled.left, scaled.bottom - scaled.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Win32Form::CreateControls() {
    const FormLayout& layout = layout_;
    for (const ImageListLayout& images : layout.image_lists) {
        // Image lists exist before the list views, so each view can be given its list as soon as
        // it is made.
        image_lists_[images.name] = std::make_unique<Win32ImageList>();
    }
    // Created in tab order: the keyboard walks the controls in the order they were made.
    struct Entry {
        int tab_order;
        const ListViewLayout* list_view;
        const ButtonLayout* button;
    };
    std::vector<Entry> entries;
    for (const ListViewLayout& list_view : layout.list_views) {
        entries.push_back({list_view.tab_order, &list_view, nullptr});
    }
    for (const ButtonLayout& button : layout.buttons) {
        entries.push_back({button.tab_order, nullptr, &button});
    }
    // With a stable sort, ties in tab_order keep list views before buttons, each kind in layout
    // order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.tab_order < b.tab_order; });
    int next_list_view_id = kFirstListViewId;
    int next_button_id = kFirstButtonId;
    for (const Entry& entry : entries) {
        if (entry.list_view != nullptr) {
            const ListViewLayout& list = *entry.list_view;
            // A small_images name that matches no image list leaves the view without one and
            // unshared.
            const auto images = std::find_if(layout.image_lists.begin(), layout.image_lists.end(),
                                             [&](const ImageListLayout& candidate) {
                                                 return candidate.name == list.small_images;
                                             });
            const bool shared = images != layout.image_lists.end() && images->share_images;
            auto control = std::make_unique<Win32ListView>(window_.Handle(), next_list_view_id++,
                                                           list, shared);
            // Only list views go into the registry besides the form; buttons and labels are not
            // found by handle.
            windows_.Add(control->Handle(), *control);
            if (images != layout.image_lists.end()) {
                image_lists_.at(images->name)->ShowIn(*control);
            }
            list_views_[list.name] = std::move(control);
        } else {
            const ButtonLayout& button = *entry.button;
            buttons_[button.name] =
                std::make_unique<Win32Button>(window_.Handle(), next_button_id++, button);
        }
    }
    // Labels and open dialogs are outside the tab sort and are made after every list view and
    // button.
    int next_label_id = kFirstLabelId;
    for (const LabelLayout& label : layout.labels) {
        labels_[label.name] =
            std::make_unique<Win32Label>(window_.Handle(), next_label_id++, label, errors_);
    }
    for (const OpenDialogLayout& dialog : layout.open_dialogs) {
        open_dialogs_[dialog.name] =
            std::make_unique<Win32OpenPictureDialog>(window_.Handle(), dialog, errors_);
    }
}

void Win32Form::AddHints() {
    const FormLayout& layout = layout_;
    tooltip_ = std::make_unique<Tooltip>(window_.Handle());
    for (const ButtonLayout& button : layout.buttons) {
        if (!button.hint.empty()) {
            // at cannot miss here, because buttons_ and list_views_ were filled from the same
            // layout.
            tooltip_->Add(buttons_.at(button.name)->Handle(), button.hint);
        }
    }
    for (const ListViewLayout& list : layout.list_views) {
        if (!list.hint.empty()) {
            tooltip_->Add(list_views_.at(list.name)->Handle(), list.hint);
        }
    }
}

void Win32Form::LayOut() {
    // Example: at 144 DPI, a button at 10,10 sized 80x24 is placed at 15,15 sized 120x36.
    const auto place = [this](HWND control, const Bounds& bounds) {
        const Bounds at = ScaleToDpi(bounds, dpi_);
        ::SetWindowPos(control, nullptr, at.left, at.top, at.width, at.height,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    };
    HFONT font = font_->Handle();
    for (const ButtonLayout& button : layout_.buttons) {
        HWND control = buttons_.at(button.name)->Handle();
        // The font is set without a redraw of each control; the form is invalidated once at the
        // end.
        NativeWindow(control).SetFont(font, false);
        place(control, button.bounds);
    }
    for (const LabelLayout& label : layout_.labels) {
        Win32Label& control = *labels_.at(label.name);
        // Labels are not given the form's font here; they are told the DPI instead.
        control.SetDpi(dpi_);
        place(control.Handle(), label.bounds);
    }
    for (const ListViewLayout& list : layout_.list_views) {
        Win32ListView& control = *list_views_.at(list.name);
        // The list view hands its font on to its header.
        NativeWindow(control.Handle()).SetFont(font, false);
        control.SetDpi(dpi_);
        place(control.Handle(), list.bounds);
    }
    if (tooltip_) {
        // The tooltip gets the new font, and its wrap width is rescaled if some hint wraps.
        tooltip_->SetDpi(dpi_, font);
    }
    window_.Invalidate();
}

void Win32Form::ChangeDpi(UINT dpi, const RECT& suggested) {
    // The new font is made before the window moves. The old one stays alive in old until LayOut
    // has handed every control the new handle, and is freed on return.
    dpi_ = dpi;
    // The old font lives until every control has let go of it.
    std::unique_ptr<GdiFont> old =
        std::exchange(font_, std::make_unique<GdiFont>(ScaleToDpi(layout_.font, dpi_)));
    ::SetWindowPos(window_.Handle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // Taking the suggested rectangle keeps the window's place relative to the new display; LayOut
    // then rescales the controls inside it.
    LayOut();
}

Button& Win32Form::FindButton(const std::string& name) {
    return Named(buttons_, name);
}

Label& Win32Form::FindLabel(const std::string& name) {
    return Named(labels_, name);
}

ListView& Win32Form::FindListView(const std::string& name) {
    return Named(list_views_, name);
}

ImageList& Win32Form::FindImageList(const std::string& name) {
    return Named(image_lists_, name);
}

OpenPictureDialog& Win32Form::FindOpenDialog(const std::string& name) {
    return Named(open_dialogs_, name);
}

void Win32Form::Show() {
    window_.Show(SW_SHOW);
    window_.Update();
    // Starting from nullptr, GetNextDlgTabItem returns the first tab stop, which is the control
    // with the lowest tab_order because controls were made in that order.
    HWND first = ::GetNextDlgTabItem(window_.Handle(), nullptr, FALSE);
    if (first != nullptr) {
        ::SetFocus(first);
    }
}

LRESULT CALLBACK Win32Form::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // WM_NCCREATE is the first message that carries the creation parameter. Attaching here sets
    // window_ before CreateWindowExW returns, and CreateWindowFor relies on that.
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<Win32Form*>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
        form->window_.Attach(window);
        form->window_.SetUserData(reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Win32Form*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE, and any that come after Forget has cleared the user
    // data, find no form.
    if (form == nullptr) {
        return ::DefWindowProcW(window, message, w, l);
    }
    // Nothing may unwind into the system's code that called us.
    try {
        return form->OnMessage(message, w, l);
    } catch (...) {
        // ReportCurrent runs inside the catch block, where the current exception is still
        // available.
        form->errors_.ReportCurrent();
        return ::DefWindowProcW(window, message, w, l);
    }
}

LRESULT Win32Form::OnMessage(UINT message, WPARAM w, LPARAM l) {
    HWND window = window_.Handle();
    switch (message) {
        case WM_COMMAND:
            return Command(w, l);
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<const NMHDR*>(l));
        // IsDialogMessageW asks for the default button with DM_GETDEFID when Enter is pressed.
        case DM_GETDEFID:
            return DefaultButton();
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(FontHandle());
        case WM_DPICHANGED:
            // The new DPI is in the high word of w; x and y are equal. l points to the suggested
            // window rectangle.
            ChangeDpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
            return 0;
        // Only the form's own labels get their DC set up and the labels' brush returned; any other
        // static control falls to DefWindowProcW.
        case WM_CTLCOLORSTATIC:
            for (const auto& label : labels_) {
                if (label.second->Handle() == reinterpret_cast<HWND>(l)) {
                    label.second->SetDcColours(reinterpret_cast<HDC>(w));
                    return reinterpret_cast<LRESULT>(Win32Label::BackgroundBrush());
                }
            }
            break;
        case WM_ACTIVATE:
            // Give the keyboard back to the control that had it, after a dialog for example.
            if (LOWORD(w) == WA_INACTIVE) {
                HWND focus = ::GetFocus();
                if (focus != nullptr && ::IsChild(window, focus)) {
                    // Only a child of this form is remembered, so focus that went to another
                    // window is never restored here.
                    last_focus_ = focus;
                }
            } else if (last_focus_ != nullptr && ::IsWindow(last_focus_)) {
                ::SetFocus(last_focus_);
                // Returning 0 keeps DefWindowProcW from putting the focus on the form itself after
                // the control has it.
                return 0;
            }
            break;
        case WM_TIMER:
            for (const auto& list_view : list_views_) {
                // The timer is offered to each list view until one claims it; a timer no view
                // claims goes to DefWindowProcW.
                if (list_view.second->RedrawTimer(w)) {
                    return 0;
                }
            }
            break;
        // l names the list view to resume; if no view matches, the message is dropped.
        case RedrawDeferral::kResume:
            for (const auto& list_view : list_views_) {
                if (list_view.second->Handle() == reinterpret_cast<HWND>(l)) {
                    list_view.second->ResumeRedraw();
                }
            }
            return 0;
        case WM_SETCURSOR:
            // A child's default handling asks its parent first, so this sets the busy cursor over
            // the controls too. HTERROR is -2, which LOWORD reads as 65534, hence the cast to
            // short.
            if (busy_ && static_cast<short>(LOWORD(l)) != HTERROR) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_APPSTARTING));
                return TRUE;
            }
            break;
        case WM_CLOSE:
            // The close box and the system menu arrive here. DefWindowProcW would destroy the
            // window without asking the handlers.
            CloseAsked();
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;  // never stands in the way of the session's end
        case WM_ENDSESSION:
            // w is FALSE when the session's end was cancelled, and then the handler is not run.
            if (w != FALSE && on_session_end_) {
                errors_.Call(on_session_end_);
            }
            return 0;
        case WM_DESTROY:
            // Only the main form ends the message loop.
            if (main_) {
                ::PostQuitMessage(0);
            }
            break;
        case WM_NCDESTROY:
            // WM_NCDESTROY is the last message the window receives, so the registry entries are
            // removed here.
            Forget();
            break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, w, l);
}

LRESULT Win32Form::Command(WPARAM w, LPARAM l) {
    HWND from = reinterpret_cast<HWND>(l);
    // BS_NOTIFY buttons send these notifications; the default frame is moved on either one.
    if (HIWORD(w) == BN_SETFOCUS || HIWORD(w) == BN_KILLFOCUS) {
        MoveDefaultFrame();
        return 0;
    }
    if (HIWORD(w) != BN_CLICKED) {
        return 0;
    }
    // Only a click from one of this form's buttons runs a handler.
    for (const auto& button : buttons_) {
        if (button.second->Handle() == from) {
            errors_.Call([&] { button.second->Clicked(); });
            break;
        }
    }
    return 0;
}

LRESULT Win32Form::Notify(const NMHDR& header) {
    if (header.code != LVN_COLUMNCLICK) {
        return 0;
    }
    for (const auto& list_view : list_views_) {
        if (list_view.second->Handle() == header.hwndFrom) {
            // For LVN_COLUMNCLICK the header is the first field of an NMLISTVIEW, so the cast
            // reaches iSubItem, which is the clicked column's index.
            const int column = reinterpret_cast<const NMLISTVIEW&>(header).iSubItem;
            errors_.Call([&] { list_view.second->ColumnClicked(column); });
            break;
        }
    }
    return 0;
}

void Win32Form::MoveDefaultFrame() {
    // As in a dialog, the button with the keyboard is the default one and draws its frame; the
    // others do not. While another of this form's controls has the keyboard no button has it,
    // and while another window has it the frame stays where it was.
    HWND focus = ::GetFocus();
    if (focus == nullptr || !::IsChild(window_.Handle(), focus)) {
        return;
    }
    for (const auto& button : buttons_) {
        button.second->ShowAsDefault(button.second->Handle() == focus);
    }
}

LRESULT Win32Form::DefaultButton() const {
    // Enter presses the button that has the keyboard; there is no other default button.
    HWND focus = ::GetFocus();
    for (const auto& button : buttons_) {
        if (button.second->Handle() == focus) {
            // DC_HASDEFID in the high word marks the low word as a valid ID. Returning 0 means
            // there is no default, so Enter on a list view presses nothing.
            return MAKELRESULT(::GetDlgCtrlID(focus), DC_HASDEFID);
        }
    }
    return 0;
}

void Win32Form::SetBusy(bool busy) {
    // busy_ drives the WM_SETCURSOR case, and the list views are told to throttle their redrawing.
    busy_ = busy;
    for (const auto& list_view : list_views_) {
        list_view.second->ThrottleRedraw(busy);
    }
    // Ending the busy state takes the taskbar bar away, if one was ever made.
    if (!busy && progress_) {
        progress_->Clear();
    }
    ShowCursorNow();
}

void Win32Form::SetProgress(int done, int total) {
    if (!progress_) {
        // The taskbar progress object is made only on the first call.
        progress_ = std::make_unique<TaskbarProgress>(window_.Handle());
    }
    progress_->Show(done, total);
}

void Win32Form::ShowCursorNow() {
    // The pointer takes its new shape at once, not at its next move: the window under it is
    // asked for its cursor as the system asks it.
    POINT at{};
    if (!::GetCursorPos(&at)) {
        return;
    }
    HWND under = ::WindowFromPoint(at);
    if (under == nullptr || (under != window_.Handle() && !::IsChild(window_.Handle(), under))) {
        return;
    }
    // The hit test comes first because WM_SETCURSOR carries its result in the low word, next to
    // WM_MOUSEMOVE as the triggering message.
    const LRESULT hit = ::SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
    ::SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                   MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
}

void Win32Form::CloseAsked() {
    // can_close starts true, and the query handler may set it to false to keep the window open.
    bool can_close = true;
    if (on_close_query_) {
        errors_.Call([&] { on_close_query_(can_close); });
    }
    if (!can_close) {
        return;
    }
    if (on_close_) {
        errors_.Call(on_close_);
    }
    // Destroying the window leads to WM_DESTROY, which ends the loop for the main form, and then
    // to WM_NCDESTROY, which calls Forget.
    window_.Destroy();
}

void Win32Form::Forget() {
    for (const auto& list_view : list_views_) {
        // Besides the form, only list views were added to the registry, so only they are removed.
        windows_.Remove(list_view.second->Handle());
    }
    windows_.Remove(window_.Handle());
    // With the user data cleared, Procedure passes any later message to DefWindowProcW rather than
    // to this object.
    window_.SetUserData(0);
}

}  // namespace velmora::ui::win
