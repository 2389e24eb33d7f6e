#include "ui/win/win32_open_picture_dialog.h"

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ui/win/open_dialog_strings.h"
#include "ui/win/picture_preview.h"
#include "ui/win/preview_template.h"
#include "ui/win/wide_text.h"

namespace velmora::ui::win {

namespace {

// Selecting many files at once changes the selection once per file, all in a row. The preview
// follows only when the changes have paused this long.
constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewDelayMs = 100;

// What the hook works with while the dialog is up.
struct HookContext {
    HookContext(ErrorBoundary& errors_in, std::vector<wchar_t>& buffer_in, PictureFileReader read)
        : errors(errors_in), buffer(buffer_in), preview(std::move(read)) {}

    ErrorBoundary& errors;
    std::vector<wchar_t>& buffer;
    PicturePreview preview;
};

// The size a text the dialog reports would take, in characters with the NUL, without copying
// it: the dialog answers the size it needs when the buffer is too small.
std::size_t DialogTextSize(HWND dialog, UINT message) {
    wchar_t probe[1] = {L'\0'};
    const LRESULT size = ::SendMessageW(dialog, message, 1, reinterpret_cast<LPARAM>(probe));
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

// A text the dialog reports (folder, typed names, path). The dialog answers the size it needs,
// NUL included, when the buffer is too small; the buffer then grows to that size.
std::wstring DialogText(HWND dialog, UINT message) {
    std::vector<wchar_t> buffer(1024, L'\0');
    for (;;) {
        const LRESULT length =
            ::SendMessageW(dialog, message, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
        if (length <= 0) {
            return std::wstring();
        }
        if (static_cast<std::size_t>(length) <= buffer.size()) {
            buffer.back() = L'\0';
            return std::wstring(buffer.data());
        }
        buffer.assign(static_cast<std::size_t>(length), L'\0');
    }
}

// Lets go of a COM object's reference, or a block of COM memory, at the end of the scope.
template <class Interface>
struct Held {
    Interface* object = nullptr;
    ~Held() {
        if (object != nullptr) {
            object->Release();
        }
    }
};

struct HeldMemory {
    void* block = nullptr;
    ~HeldMemory() { ::CoTaskMemFree(block); }
};

// Whether item is one of the items selected in view, which shows folder: the view hands out its
// selection as the shell hands out items, a list of the items' IDs.
bool IsSelected(IShellView& view, IShellFolder& folder, PCUITEMID_CHILD item) {
    Held<IDataObject> selection;
    if (FAILED(view.GetItemObject(SVGIO_SELECTION, IID_PPV_ARGS(&selection.object))) ||
        selection.object == nullptr) {
        return false;
    }
    FORMATETC format{static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(CFSTR_SHELLIDLIST)),
                     nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(selection.object->GetData(&format, &medium))) {
        return false;
    }
    bool found = false;
    if (const auto* ids = static_cast<const CIDA*>(::GlobalLock(medium.hGlobal))) {
        const auto* bytes = reinterpret_cast<const BYTE*>(ids);
        // aoffset[0] is the folder; the items follow, each relative to it.
        for (UINT i = 1; i <= ids->cidl && !found; ++i) {
            const auto* selected = reinterpret_cast<PCUIDLIST_RELATIVE>(bytes + ids->aoffset[i]);
            found = HRESULT_CODE(folder.CompareIDs(0, selected, item)) == 0;
        }
        ::GlobalUnlock(medium.hGlobal);
    }
    ::ReleaseStgMedium(&medium);
    return found;
}

// The full path of the item with the keyboard focus in the dialog's view of the folder: the one
// the user clicked last, also when a Shift-click selected several. Empty when it is not selected
// (a Ctrl-click took it out) or the view cannot tell. The name comes from the folder itself, not
// from the view's text, which hides known extensions where the user has chosen so.
std::wstring FocusedFile(HWND dialog) {
    constexpr UINT kGetShellBrowser = WM_USER + 7;  // WM_GETISHELLBROWSER; no reference given
    auto* browser =
        reinterpret_cast<IShellBrowser*>(::SendMessageW(dialog, kGetShellBrowser, 0, 0));
    if (browser == nullptr) {
        return std::wstring();
    }
    Held<IShellView> view;
    Held<IFolderView> folder_view;
    Held<IShellFolder> folder;
    int index = -1;
    if (FAILED(browser->QueryActiveShellView(&view.object)) || view.object == nullptr ||
        FAILED(view.object->QueryInterface(IID_PPV_ARGS(&folder_view.object))) ||
        FAILED(folder_view.object->GetFocusedItem(&index)) || index < 0 ||
        FAILED(folder_view.object->GetFolder(IID_PPV_ARGS(&folder.object)))) {
        return std::wstring();
    }
    PITEMID_CHILD item = nullptr;
    if (FAILED(folder_view.object->Item(index, &item)) || item == nullptr) {
        return std::wstring();
    }
    HeldMemory held_item{item};
    // A Ctrl-click can take the focused item out of the selection.
    if (!IsSelected(*view.object, *folder.object, item)) {
        return std::wstring();
    }
    STRRET name{};
    wchar_t* path = nullptr;
    if (FAILED(folder.object->GetDisplayNameOf(item, SHGDN_FORPARSING, &name)) ||
        FAILED(::StrRetToStrW(&name, item, &path)) || path == nullptr) {
        return std::wstring();
    }
    HeldMemory held_path{path};
    return std::wstring(path);
}

// The file whose picture to show: the one selected, or of several the one the user clicked
// last (the first of them where the dialog cannot tell).
std::string SelectedFile(HWND dialog) {
    const std::wstring typed = DialogText(dialog, CDM_GETSPEC);
    if (typed.empty() || typed.front() != L'"') {
        return Narrow(DialogText(dialog, CDM_GETFILEPATH));
    }
    const std::wstring focused = FocusedFile(dialog);
    if (!focused.empty()) {
        return Narrow(focused);
    }
    const std::size_t close = typed.find(L'"', 1);
    const std::wstring name = typed.substr(1, close == std::wstring::npos ? close : close - 1);
    std::wstring folder = DialogText(dialog, CDM_GETFOLDERPATH);
    if (!folder.empty() && folder.back() != L'\\') {
        folder += L'\\';
    }
    return Narrow(folder + name);
}

// The selection is written as the folder followed by the names; the file name box holds the
// names, quoted, so folder and box together bound what will be written. A buffer that is too
// small is replaced before the user confirms, which the dialog allows while it notifies.
void MakeRoomForSelection(HWND child, const OFNOTIFYW& notice, HookContext& context) {
    HWND dialog = ::GetParent(child);
    const std::size_t needed =
        DialogTextSize(dialog, CDM_GETFOLDERPATH) + DialogTextSize(dialog, CDM_GETSPEC) + 3;
    if (needed <= context.buffer.size()) {
        return;
    }
    context.buffer.assign(std::max(needed, context.buffer.size() * 2), L'\0');
    notice.lpOFN->lpstrFile = context.buffer.data();
    notice.lpOFN->nMaxFile = static_cast<DWORD>(context.buffer.size());
}

// Shows the picture of the selected file; the pane is drawn again only when that is another
// file.
void ShowSelection(HWND child, HookContext& context) {
    HWND pane = ::GetDlgItem(child, PreviewTemplate::kPaneId);
    RECT client{};
    ::GetClientRect(pane, &client);
    if (context.preview.Show(SelectedFile(::GetParent(child)), SIZE{client.right, client.bottom})) {
        ::InvalidateRect(pane, nullptr, TRUE);
    }
}

// The preview timer has run out: the selection has stopped changing. Called by the timer
// itself, on the dialog's thread, from the dialog's message loop.
void CALLBACK PreviewTimer(HWND dialog, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(dialog, id);
    auto* context = reinterpret_cast<HookContext*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    if (context == nullptr) {
        return;
    }
    // Nothing may unwind into the system's code that called us.
    try {
        ShowSelection(dialog, *context);
    } catch (...) {
        context->errors.ReportCurrent();
    }
}

}  // namespace

DWORD Win32OpenPictureDialog::Flags() const {
    DWORD flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
    if (layout_.hide_read_only) {
        flags |= OFN_HIDEREADONLY;
    }
    if (layout_.allow_multi_select) {
        flags |= OFN_ALLOWMULTISELECT;
    }
    if (layout_.file_must_exist) {
        flags |= OFN_FILEMUSTEXIST;
    }
    if (layout_.enable_sizing) {
        flags |= OFN_ENABLESIZING;
    }
    return flags;
}

bool Win32OpenPictureDialog::Execute() {
    const std::wstring filter = DialogFilter(layout_.filter);
    const PreviewTemplate pane;
    std::vector<wchar_t> buffer;
    HookContext context(errors_, buffer, calls_.read_picture);
    for (;;) {
        buffer.assign(buffer_size_, L'\0');
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner_;
        dialog.hInstance = pane.Handle();
        dialog.lpstrFilter = filter.c_str();
        dialog.nFilterIndex = static_cast<DWORD>(layout_.filter_index);
        dialog.lpstrFile = buffer.data();
        dialog.nMaxFile = static_cast<DWORD>(buffer.size());
        dialog.Flags = Flags();
        dialog.lpfnHook = &Win32OpenPictureDialog::Hook;
        dialog.lCustData = reinterpret_cast<LPARAM>(&context);
        const BOOL confirmed = calls_.show(&dialog);
        buffer_size_ = buffer.size();
        if (confirmed) {
            files_ = ParseSelection(buffer.data(), buffer.size());
            return true;
        }
        if (::CommDlgExtendedError() != FNERR_BUFFERTOOSMALL) {
            return false;
        }
        // The dialog wrote the size it needs, in characters, into the buffer's first two
        // bytes. Ask the user again with a buffer that holds it.
        unsigned short needed = 0;
        std::memcpy(&needed, buffer.data(), sizeof needed);
        buffer_size_ = std::max<std::size_t>(std::size_t{needed} + 2, buffer_size_ * 2);
    }
}

UINT_PTR CALLBACK Win32OpenPictureDialog::Hook(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_INITDIALOG) {
        const auto* settings = reinterpret_cast<const OPENFILENAMEW*>(l);
        ::SetWindowLongPtrW(dialog, DWLP_USER, settings->lCustData);
        // FALSE leaves the keyboard where the dialog puts it, in the file-name box; TRUE would
        // move it to the first control of our template, the picture pane.
        return FALSE;
    }
    auto* context = reinterpret_cast<HookContext*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    if (context == nullptr) {
        return FALSE;
    }
    try {
        switch (message) {
            case WM_NOTIFY:
                if (reinterpret_cast<const NMHDR*>(l)->code == CDN_SELCHANGE) {
                    MakeRoomForSelection(dialog, *reinterpret_cast<const OFNOTIFYW*>(l), *context);
                    // Setting the timer again restarts it: a burst of changes previews once.
                    ::SetTimer(dialog, kPreviewTimer, kPreviewDelayMs, &PreviewTimer);
                }
                return FALSE;
            case WM_DRAWITEM: {
                if (w != PreviewTemplate::kPaneId) {
                    return FALSE;
                }
                const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
                // The size under the picture is written in the font of the dialog's own
                // controls; the pane's template names none.
                HGDIOBJ font =
                    ::SelectObject(item.hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(
                                                 ::GetParent(dialog), WM_GETFONT, 0, 0)));
                context->preview.Draw(item.hDC, item.rcItem);
                ::SelectObject(item.hDC, font);
                return TRUE;
            }
            default:
                return FALSE;
        }
    } catch (...) {
        context->errors.ReportCurrent();
        return FALSE;
    }
}

}  // namespace velmora::ui::win
