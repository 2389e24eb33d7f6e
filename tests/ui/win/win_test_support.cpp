/*
 * Helpers for the window tests. They read window, list view and font state through wide messages,
 * returned as UTF-8, and scale layout lengths by DPI. They also answer modal dialogs from a second
 * thread while the test thread sits inside the dialog's own loop. DialogAnswer and
 * MessageBoxReader start their thread in the constructor and join it in Answered, Done or the
 * destructor. Their results are read only after that join. HeldByAnotherProcess coordinates with
 * its helper process through two named events.
 */
#include "win_test_support.h"

#include <commctrl.h>

#include <cmath>
#include <cstring>

#include "support/wide_text_win.h"

namespace velmora::test {

namespace {

// Dialog item that FileNameEdit looks up and then searches for an Edit child to type into.
constexpr int kFileNameCombo = 0x47C;

// Carries the window to skip into the EnumWindows callback, and the match back out, through its
// LPARAM.
struct Search {
    HWND other_than;
    HWND found;
};

// Returning FALSE stops EnumWindows at the first match. A dialog that exists but is not yet
// visible is skipped, and is left for a later poll.
BOOL CALLBACK TakeDialog(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<Search*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    // Sixteen characters hold #32770 and its terminator; a longer class name is cut and cannot
    // compare equal.
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    if (process == ::GetCurrentProcessId() && window != search.other_than &&
        std::wcscmp(name, L"#32770") == 0 && ::IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The edit may sit in the combo or one level down in an inner ComboBox, so both are tried. When
// neither is found, the combo itself gets the text.
HWND FileNameEdit(HWND dialog) {
    HWND combo = ::GetDlgItem(dialog, kFileNameCombo);
    HWND edit = ::FindWindowExW(combo, nullptr, L"Edit", nullptr);
    if (edit == nullptr) {
        HWND inner = ::FindWindowExW(combo, nullptr, L"ComboBox", nullptr);
        edit = ::FindWindowExW(inner, nullptr, L"Edit", nullptr);
    }
    return edit != nullptr ? edit : combo;
}

void Confirm(HWND dialog, const std::string& text) {
    const std::wstring wide = Wide(text);
    ::SendMessageW(FileNameEdit(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
}

}  // namespace

// Polls every 10 ms. The DWORD subtraction GetTickCount() - start stays right across the tick
// counter's wrap.
HWND WaitForDialog(DWORD timeout_ms, HWND other_than) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        Search search{other_than, nullptr};
        ::EnumWindows(TakeDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        if (::GetTickCount() - start > timeout_ms) {
            return nullptr;
        }
        // Another thread builds the dialog; nothing to wait on but time.
        ::Sleep(10);
    }
}

// The size WM_GETTEXT actually copied sets the final length. A text that shrank in between is cut
// to match, and a failure gives an empty string.
std::string TextOf(HWND window) {
    const auto length = static_cast<std::size_t>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const LRESULT got =
        ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return Utf8(text);
}

RECT PlaceIn(HWND parent, HWND child) {
    RECT place{};
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

UINT DpiOf(HWND window) {
    return ::GetDpiForWindow(window);
}

// Rounds to nearest: 10 layout pixels at 144 DPI are 15, and at 120 DPI 12.5, which lround makes
// 13.
int AtDpi(int layout_pixels, UINT dpi) {
    return static_cast<int>(std::lround(layout_pixels * static_cast<double>(dpi) / 96.0));
}

int ToleranceAt(UINT dpi) {
    return dpi == 96 ? 0 : 1;
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    auto handle = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    ::GetObjectW(handle, sizeof font, &font);
    return font;
}

// Each row reads into a fresh zeroed buffer, so a failed read gives an empty text, and longer
// texts are cut at 1023 characters.
std::vector<std::string> ColumnTexts(HWND list, int column) {
    std::vector<std::string> texts;
    const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        wchar_t text[1024] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 1024;
        ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(&item));
        texts.push_back(Utf8(text));
    }
    return texts;
}

// The thread starts after every member it reads is set. It writes answered_, which Answered reads
// only after joining.
DialogAnswer::DialogAnswer(std::string folder, std::vector<std::string> names, int times)
    : folder_(std::move(folder)), names_(std::move(names)), expected_(times) {
    thread_ = std::thread([this, times] { Run(times); });
}

DialogAnswer::DialogAnswer(std::function<bool(HWND)> inspect, std::string folder,
                           std::vector<std::string> names)
    : inspect_(std::move(inspect)),
      folder_(std::move(folder)),
      names_(std::move(names)),
      expected_(1) {
    thread_ = std::thread([this] { Run(1); });
}

DialogAnswer::~DialogAnswer() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

// answered_ drops back for a dialog that would not close, so a timeout or a stuck dialog makes
// this false.
bool DialogAnswer::Answered() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return answered_ == expected_;
}

// One dialog per round: go to folder_, inspect, answer or cancel, then wait for it to close before
// looking for the next.
void DialogAnswer::Run(int times) {
    HWND previous = nullptr;
    for (int i = 0; i < times; ++i) {
        HWND dialog = WaitForDialog(10000, previous);
        if (dialog == nullptr) {
            return;
        }
        if (!folder_.empty()) {
            Confirm(dialog, folder_);
        }
        if (inspect_ && inspect_(dialog)) {
            // Closed by the inspection.
        } else if (names_.empty()) {
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDCANCEL)));
        } else {
            // Several names are typed quoted and space-separated: {"b.jpg", "c.jpeg"} becomes
            // "b.jpg" "c.jpeg". A single name goes in unquoted.
            std::string quoted;
            for (const std::string& name : names_) {
                quoted += (quoted.empty() ? "\"" : " \"") + name + "\"";
            }
            Confirm(dialog, names_.size() == 1 ? names_.front() : quoted);
        }
        ++answered_;
        // The next run is a new dialog; wait for this one to go first.
        const DWORD start = ::GetTickCount();
        while (::IsWindow(dialog)) {
            if (::GetTickCount() - start > 10000) {
                // It did not take the answer: cancel rather than hang the test.
                ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                --answered_;
                break;
            }
            ::Sleep(10);
        }
        previous = dialog;
    }
}

MessageBoxReader::MessageBoxReader(HWND watched) {
    // Everything is read while the box is still up, including the watched window's enabled state
    // and title, before OK closes it.
    thread_ = std::thread([this, watched] {
        HWND box = WaitForDialog();
        if (box == nullptr) {
            return;
        }
        found_ = true;
        watched_enabled_ = watched != nullptr && ::IsWindowEnabled(watched) != FALSE;
        watched_text_ = watched != nullptr ? TextOf(watched) : std::string();
        caption_ = TextOf(box);
        text_ = TextOf(::GetDlgItem(box, 0xFFFF));
        only_ok_ = ::GetDlgItem(box, IDOK) != nullptr && ::GetDlgItem(box, IDCANCEL) == nullptr &&
                   ::GetDlgItem(box, IDNO) == nullptr;
        // The icon is the static drawing SS_ICON; its handle is the system's stop icon.
        HWND icon = ::GetDlgItem(box, 0x0014);  // Windows
        if (icon == nullptr) {
            icon = ::GetDlgItem(box, 0x0440);  // Wine
        }
        // Compares icon handles with the system stop icon loaded without a module.
        stop_icon_ =
            icon != nullptr && reinterpret_cast<HICON>(::SendMessageW(icon, STM_GETICON, 0, 0)) ==
                                   ::LoadIconW(nullptr, IDI_HAND);
        ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    });
}

MessageBoxReader::~MessageBoxReader() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool MessageBoxReader::Done() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return found_;
}

HeldByAnotherProcess::HeldByAnotherProcess(const std::string& path) {
    static int count = 0;
    // This process's id and a running count keep each holder's event names apart from other
    // holders and other test runs.
    const std::wstring name = L"velmora-hold-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++count);
    const std::wstring ready = name + L"-ready";
    const std::wstring release = name + L"-release";
    // Manual-reset and initially unset, so once signalled an event stays set for any later wait.
    ready_ = ::CreateEventW(nullptr, TRUE, FALSE, ready.c_str());
    release_ = ::CreateEventW(nullptr, TRUE, FALSE, release.c_str());
    // hold_file.exe is built beside the test program.
    wchar_t self[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring program(self, length);
    // If the path has no separator, find_last_of gives npos, and npos + 1 wraps to 0, leaving only
    // the helper's file name.
    program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"hold_file.exe";
    std::wstring command =
        L"\"" + program + L"\" \"" + Wide(path) + L"\" " + ready + L" " + release;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (ready_ == nullptr || release_ == nullptr ||
        !::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process)) {
        return;
    }
    ::CloseHandle(process.hThread);
    process_ = process.hProcess;
    const HANDLE either[] = {ready_, process_};
    // holding_ is true only when ready is signalled first (index 0). If the helper exits or 20 s
    // pass, it stays false.
    holding_ = ::WaitForMultipleObjects(2, either, FALSE, 20000) == WAIT_OBJECT_0;
}

HeldByAnotherProcess::~HeldByAnotherProcess() {
    Release();
    if (ready_ != nullptr) {
        ::CloseHandle(ready_);
    }
    if (release_ != nullptr) {
        ::CloseHandle(release_);
    }
}

// Clearing process_ makes any second call return at once, the destructor's included.
void HeldByAnotherProcess::Release() {
    if (process_ == nullptr) {
        return;
    }
    ::SetEvent(release_);
    ::WaitForSingleObject(process_, 20000);
    ::CloseHandle(process_);
    process_ = nullptr;
    holding_ = false;
}

// done() is checked again after pumping so no wait follows once it holds. With no handles,
// MsgWaitForMultipleObjects waits up to 50 ms or until input arrives.
bool ProcessUntil(ui::win::Win32Application& app, const std::function<bool()>& done,
                  DWORD timeout_ms) {
    const DWORD start = ::GetTickCount();
    while (!done()) {
        app.ProcessMessages();
        if (::GetTickCount() - start > timeout_ms) {
            return false;
        }
        if (!done()) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
    return true;
}

ui::win::PictureFileReader CountingReads(int& reads) {
    // reads is captured by reference and must outlive the returned reader. An empty result,
    // whatever its cause, adds nothing.
    return [&reads](const std::string& path) {
        std::vector<unsigned char> bytes = ui::win::ReadPictureFile(path);
        reads += bytes.empty() ? 0 : 1;
        return bytes;
    };
}

}  // namespace velmora::test
