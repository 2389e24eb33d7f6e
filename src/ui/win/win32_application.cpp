/*
 * Implements the Windows application: it builds forms, hands the command-line paths to a window as
 * a posted drop, and runs the message loop. Run and ProcessMessages both feed Dispatch. Dispatch
 * offers each message to the hook first, then relays it to the owning form's tooltip, lets dialog
 * navigation have it, and finally dispatches it. Once WM_QUIT or a GetMessageW failure is seen,
 * terminated_ stops both loops for good. The first form created is the main one, and its
 * WM_DESTROY posts the quit message.
 */
#include "ui/win/win32_application.h"

#include <shellapi.h>

#include <optional>
#include <vector>

#include "ui/win/drop_block.h"
#include "ui/win/wide_text.h"
#include "ui/win/win32_drop.h"
#include "ui/win/win32_form.h"

namespace velmora::ui::win {

std::string Win32Application::ExeName() const {
    std::vector<wchar_t> path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // When the path does not fit, GetModuleFileNameW truncates it and returns the buffer size.
        // A length below the size therefore means the whole path was read; otherwise the buffer
        // doubles, from 260 to 520 and so on.
        if (length < path.size()) {
            return Narrow(path.data(), length);
        }
        path.resize(path.size() * 2);
    }
}

std::unique_ptr<Form> Win32Application::CreateForm(const FormLayout& layout) {
    // Only the first form made by this object is main; every later form is not.
    const bool main = !has_main_form_;
    auto form = std::make_unique<Win32Form>(instance_, layout, Errors(), windows_, main);
    has_main_form_ = true;
    return form;
}

void Win32Application::DropCommandLine(Window& target) {
    const std::vector<std::wstring> paths = CommandLinePaths(command_line_.c_str());
    HWND window = windows_.HandleOf(target);
    if (paths.empty() || window == nullptr) {
        return;
    }
    // A real drop block, posted as the shell posts one: the loop and the hook take it like any.
    HGLOBAL drop = MakeDropBlock(paths);
    // If posting fails, no window will ever receive the block and release it, so it is freed here.
    if (drop != nullptr &&
        !::PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0)) {
        ::GlobalFree(drop);
    }
}

void Win32Application::Run() {
    if (!has_main_form_) {
        return;
    }
    MSG message{};
    while (!terminated_) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT and -1 for an error; either one ends the loop.
        if (got == 0 || got == -1) {
            terminated_ = true;
            break;
        }
        Dispatch(message);
    }
}

void Win32Application::ProcessMessages() {
    MSG message{};
    while (!terminated_ && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            terminated_ = true;
            break;
        }
        Dispatch(message);
    }
}

void Win32Application::Dispatch(MSG& message) {
    std::optional<Win32Drop> drop;
    Window* const ours = windows_.Find(message.hwnd);
    if (HasHook()) {
        AppMessage seen;
        if (message.message == WM_DROPFILES) {
            // The hook sees the drop through this wrapper, and its Finished state shows afterwards
            // whether the hook released the handle.
            drop.emplace(reinterpret_cast<HDROP>(message.wParam));
            seen.kind = AppMessage::Kind::DropFiles;
            seen.drop = &*drop;
        }
        seen.window = ours;
        if (PassToHook(seen)) {
            return;
        }
    }
    // A message for a child control is routed to its top-level form, so tooltips and dialog keys
    // work over every control.
    HWND root = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    auto* form = root != nullptr ? dynamic_cast<Win32Form*>(windows_.Find(root)) : nullptr;
    if (form != nullptr) {
        form->RelayToTooltip(message);
    }
    // IsDialogMessageW handles Tab, Enter and the arrow keys for the form; a message it has
    // handled must not be translated and dispatched again.
    if (form == nullptr || !::IsDialogMessageW(root, &message)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // A drop on one of our windows that nobody took is released rather than leaked; our window
    // procedures never release drops themselves. Another window's procedure may have.
    if (drop && ours != nullptr && !drop->Finished()) {
        drop->Finish();
    }
}

void Win32Application::ShowErrorBox(const std::string& text, const std::string& caption) {
    ShowStopBox(text.c_str(), caption.c_str());
}

}  // namespace velmora::ui::win
