/*
 * Measures how long the program's open dialog, with its picture pane, takes to take in a
 * select-all of every photo in a folder, against a plain system open dialog. The main thread opens
 * each dialog modally while a DialogUser thread, started just before, finds the dialog window,
 * types the folder into its file name field, waits until the list shows every photo, selects them
 * all and times the result, then cancels. The window searches run through enumeration callbacks
 * and WaitFor polling, and RunDialogBench runs one dialog of each kind per round and prints the
 * medians.
 */
#include "dialog_bench.h"

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench_options.h"
#include "form/form1_layout.h"
#include "statistics.h"
#include "ui/win/open_dialog_strings.h"
#include "ui/win/preview_template.h"
#include "ui/win/wide_text.h"
#include "ui/win/win32_form.h"
#include "ui/win/win32_open_picture_dialog.h"
#include "ui/win/win32_platform.h"

namespace velmora::bench {

using namespace form;

namespace {

constexpr int kFileNameCombo = 0x47C;
// Two minutes: how long WaitFor keeps polling before it gives up.
constexpr DWORD kPatienceMs = 120000;

// Seconds from the performance counter; only the difference between two calls means anything.
double Now() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER counter{};
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Counts the entries matching *.jpg directly in folder, not in subfolders; 0 when nothing matches
// or the folder cannot be searched.
int CountPhotos(const std::string& folder) {
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(ui::win::Widen(folder + "\\*.jpg").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int count = 0;
    do {
        ++count;
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return count;
}

// EnumWindows callback: stores the first visible top-level window of this process with the
// standard dialog class name and returns FALSE to stop the enumeration; class names longer than 15
// characters are cut off and so never match.
BOOL CALLBACK TakeDialog(HWND window, LPARAM param) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    if (process == ::GetCurrentProcessId() && std::wstring(name) == L"#32770" &&
        ::IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
    }
    return TRUE;
}

// Polls until ready answers true; false after the patience ran out.
bool WaitFor(const std::function<bool()>& ready) {
    // The unsigned subtraction keeps the elapsed time right even when the tick count wraps around
    // between start and now.
    const DWORD start = ::GetTickCount();
    while (!ready()) {
        if (::GetTickCount() - start > kPatienceMs) {
            return false;
        }
        ::Sleep(5);
    }
    return true;
}

// The edit box of the dialog's file name field: first an Edit directly inside the combo, else one
// inside a nested ComboBox; when neither exists, the combo itself receives the text.
HWND FileNameEdit(HWND dialog) {
    HWND combo = ::GetDlgItem(dialog, kFileNameCombo);
    HWND edit = ::FindWindowExW(combo, nullptr, L"Edit", nullptr);
    if (edit == nullptr) {
        edit = ::FindWindowExW(::FindWindowExW(combo, nullptr, L"ComboBox", nullptr), nullptr,
                               L"Edit", nullptr);
    }
    return edit != nullptr ? edit : combo;
}

// EnumChildWindows callback; that enumeration also descends into nested children, so the pane is
// found wherever it sits in the dialog.
BOOL CALLBACK TakePane(HWND window, LPARAM param) {
    if (::GetDlgCtrlID(window) == ui::win::PreviewTemplate::kPaneId) {
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
    }
    return TRUE;
}

// The colour in the middle of the pane as it draws itself now.
COLORREF PaneColour(HWND pane) {
    RECT client{};
    ::GetClientRect(pane, &client);
    // WM_PRINTCLIENT has the pane paint into a screen-compatible bitmap rather than onto the
    // screen, so the reading does not depend on the pane being uncovered; for a 200 by 150 client
    // area the pixel read is at (100, 75).
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::SendMessageW(pane, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    const COLORREF colour = ::GetPixel(memory, client.right / 2, client.bottom / 2);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

// Plays the user on the dialog from a second thread: opens folder, waits for its files to be
// listed, selects all of them and measures until the selection is taken (and, with a picture
// pane, until the pane shows a picture); then cancels.
class DialogUser {
  public:
    // The thread starts in the initializer list; thread_ is declared last, so folder_, photos_ and
    // seconds_ are already set when Run begins.
    DialogUser(std::string folder, int photos)
        : folder_(std::move(folder)), photos_(photos), thread_([this] { Run(); }) {}
    // Joins so the thread never outlives the members it uses.
    ~DialogUser() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    // Seconds from selecting all to the dialog having taken it; negative when it failed.
    double Seconds() {
        // Joining first makes seconds_ final; on a later call the thread is no longer joinable and
        // the same value comes back.
        if (thread_.joinable()) {
            thread_.join();
        }
        return seconds_;
    }

  private:
    void Run() {
        HWND dialog = nullptr;
        // The main thread opens the dialog only after this object is made, so the search is
        // repeated until the dialog appears.
        if (!WaitFor([&] {
                ::EnumWindows(TakeDialog, reinterpret_cast<LPARAM>(&dialog));
                return dialog != nullptr;
            })) {
            return;
        }
        const std::wstring folder = ui::win::Widen(folder_);
        ::SendMessageW(FileNameEdit(dialog), WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(folder.c_str()));
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
        HWND list = nullptr;
        // The folder counts as listed only when the list view under lst2 holds exactly photos_
        // items; the list view is looked up again on each poll.
        const bool listed = WaitFor([&] {
            list = ::FindWindowExW(::GetDlgItem(dialog, lst2), nullptr, L"SysListView32", nullptr);
            return list != nullptr && ListView_GetItemCount(list) == photos_;
        });
        HWND pane = nullptr;
        ::EnumChildWindows(dialog, TakePane, reinterpret_cast<LPARAM>(&pane));
        if (listed) {
            // The pane's colour before the selection; the wait below ends once the centre pixel
            // differs from it.
            const COLORREF empty = pane != nullptr ? PaneColour(pane) : 0;
            LVITEMW all{};
            all.stateMask = LVIS_SELECTED;
            all.state = LVIS_SELECTED;
            const double start = Now();
            ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(&all));
            // Without a pane the measurement ends as soon as the selection message returns.
            const bool shown =
                pane == nullptr || WaitFor([&] { return PaneColour(pane) != empty; });
            // seconds_ stays -1 when the listing timed out or the pane never changed.
            seconds_ = shown ? Now() - start : -1;
        }
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDCANCEL)));
    }

    std::string folder_;
    int photos_;
    double seconds_ = -1;
    std::thread thread_;
};

// The same system dialog with the program's options, without the picture pane and its hook.
void PlainDialog(HWND owner, const ui::OpenDialogLayout& layout) {
    const std::wstring filter = ui::win::DialogFilter(layout.filter);
    // Zero-filled, so the dialog starts with an empty file name.
    std::vector<wchar_t> buffer(ui::win::Win32OpenPictureDialog::kBufferSize, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(layout.filter_index);
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST |
                   OFN_ENABLESIZING;
    ::GetOpenFileNameW(&dialog);
}

}  // namespace

void RunDialogBench(const std::string& folder, int rounds) {
    const int photos = CountPhotos(folder);
    Check(photos > 0, "no .jpg files in " + folder);
    ui::win::Win32Platform platform(::GetModuleHandleW(nullptr));
    const ui::FormLayout layout = Form1Layout();
    std::unique_ptr<ui::Form> form = platform.App().CreateForm(layout);
    // The form is shown so that its window exists to own the plain dialog.
    form->Show();
    auto& with_pane =
        static_cast<ui::win::Win32OpenPictureDialog&>(form->FindOpenDialog("dlgOpenPic"));
    HWND owner = static_cast<ui::win::Win32Form&>(*form).Handle();

    std::printf("\nopen dialog: selecting all of %d photos in %s\n", photos, folder.c_str());
    std::vector<double> program;
    std::vector<double> floor;
    for (int round = 0; round < rounds; ++round) {
        {
            // Each DialogUser is made before the modal call it drives and is joined at the end of
            // its block, before the next one starts; each round runs the program's dialog first,
            // then the plain one.
            DialogUser user(folder, photos);
            with_pane.Execute();
            program.push_back(user.Seconds());
        }
        {
            DialogUser user(folder, photos);
            PlainDialog(owner, layout.open_dialogs.at(0));
            floor.push_back(user.Seconds());
        }
        // Both measurements of this round must have succeeded.
        Check(program.back() >= 0 && floor.back() >= 0,
              "the dialog did not list or preview the photos in time");
        std::printf("  round %d: with the picture pane %7.2f s, without %7.2f s\n", round + 1,
                    program.back(), floor.back());
    }
    const double with_median = Median(program);
    const double without_median = Median(floor);
    std::printf("  select all, until the pane shows the first photo   %7.2f s\n", with_median);
    // The last column is with_median / without_median: 1.20 s against 0.40 s prints 3.00x.
    std::printf("  select all in the dialog without the pane (floor)  %7.2f s   %5.2fx\n",
                without_median, with_median / without_median);
}

}  // namespace velmora::bench
