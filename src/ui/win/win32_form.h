#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/error_boundary.h"
#include "ui/form.h"
#include "ui/form_layout.h"
#include "ui/win/gdi_font.h"
#include "ui/win/native_window.h"
#include "ui/win/taskbar_progress.h"
#include "ui/win/tooltip.h"
#include "ui/win/win32_button.h"
#include "ui/win/win32_image_list.h"
#include "ui/win/win32_label.h"
#include "ui/win/win32_list_view.h"
#include "ui/win/win32_open_picture_dialog.h"
#include "ui/win/window_registry.h"

namespace velmora::ui::win {

// A top-level window built from a FormLayout: fixed single border, client area of the layout's
// size centred on the desktop, the layout's font on every control, controls in tab order. The
// layout's pixels are those of a 96-DPI display: every position, size, column width and font
// height is scaled to the DPI of the display the window is on, and again when it moves to a
// display of another scale (WM_DPICHANGED).
class Win32Form : public Form {
  public:
    static constexpr DWORD kStyle =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    static constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

    // main: closing this form ends the message loop.
    Win32Form(HINSTANCE instance, const FormLayout& layout, ErrorBoundary& errors,
              WindowRegistry& windows, bool main);
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    HWND Handle() const { return window_.Handle(); }
    HFONT FontHandle() const { return font_ ? font_->Handle() : nullptr; }
    // The DPI the window is laid out for.
    UINT Dpi() const { return dpi_; }
    // The tooltip control, or nullptr when the layout shows no hints.
    HWND TooltipHandle() const { return tooltip_ ? tooltip_->Handle() : nullptr; }

    void SetCaption(const std::string& caption) override { window_.SetText(caption); }
    std::string Caption() const override { return window_.Text(); }
    Button& FindButton(const std::string& name) override;
    Label& FindLabel(const std::string& name) override;
    ListView& FindListView(const std::string& name) override;
    ImageList& FindImageList(const std::string& name) override;
    OpenPictureDialog& FindOpenDialog(const std::string& name) override;
    void SetOnCloseQuery(std::function<void(bool&)> handler) override {
        on_close_query_ = std::move(handler);
    }
    void SetOnClose(std::function<void()> handler) override { on_close_ = std::move(handler); }
    // Called on WM_ENDSESSION when the session does end.
    void SetOnSessionEnd(std::function<void()> handler) override {
        on_session_end_ = std::move(handler);
    }
    void Show() override;
    void Close() override { window_.SendMsg(WM_CLOSE); }
    // The pointer shows IDC_APPSTARTING over the form and its controls (the link label keeps
    // its hand): the window still answers, but the commands wait.
    void SetBusy(bool busy) override;
    void SetProgress(int done, int total) override;
    void AcceptDroppedFiles() override { window_.AcceptFiles(); }

    // Shows the message, taken from the queue for this form or one of its controls, to the
    // tooltip control.
    void RelayToTooltip(const MSG& message) {
        if (tooltip_) {
            tooltip_->Relay(message);
        }
    }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
    void CreateWindowFor(HINSTANCE instance);
    void CreateControls();
    void AddHints();
    // Puts every control where the layout says, at the window's DPI, with its fonts.
    void LayOut();
    // WM_DPICHANGED: the window takes the rectangle the system suggests for the new DPI.
    void ChangeDpi(UINT dpi, const RECT& suggested);
    LRESULT Command(WPARAM w, LPARAM l);
    LRESULT Notify(const NMHDR& header);
    LRESULT DefaultButton() const;
    void MoveDefaultFrame();
    void ShowCursorNow();
    void CloseAsked();
    void Forget();

    NativeWindow window_;
    ErrorBoundary& errors_;
    WindowRegistry& windows_;
    bool main_;
    FormLayout layout_;
    UINT dpi_;
    std::unique_ptr<GdiFont> font_;
    HWND last_focus_ = nullptr;
    std::map<std::string, std::unique_ptr<Win32Button>> buttons_;
    std::map<std::string, std::unique_ptr<Win32Label>> labels_;
    std::map<std::string, std::unique_ptr<Win32ListView>> list_views_;
    std::map<std::string, std::unique_ptr<Win32ImageList>> image_lists_;
    std::map<std::string, std::unique_ptr<Win32OpenPictureDialog>> open_dialogs_;
    std::unique_ptr<Tooltip> tooltip_;
    std::unique_ptr<TaskbarProgress> progress_;
    bool busy_ = false;
    std::function<void(bool&)> on_close_query_;
    std::function<void()> on_close_;
    std::function<void()> on_session_end_;
};

}  // namespace velmora::ui::win
