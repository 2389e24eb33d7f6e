#include "win_test_support.h"

#include <commctrl.h>

#include <cstring>

namespace velmora::test {

namespace {

constexpr int kFileNameCombo = 0x47C;

struct Search {
    HWND other_than;
    HWND found;
};

BOOL CALLBACK TakeDialog(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<Search*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (process == ::GetCurrentProcessId() && window != search.other_than &&
        std::strcmp(name, "#32770") == 0 && ::IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FileNameEdit(HWND dialog) {
    HWND combo = ::GetDlgItem(dialog, kFileNameCombo);
    HWND edit = ::FindWindowExA(combo, nullptr, "Edit", nullptr);
    if (edit == nullptr) {
        HWND inner = ::FindWindowExA(combo, nullptr, "ComboBox", nullptr);
        edit = ::FindWindowExA(inner, nullptr, "Edit", nullptr);
    }
    return edit != nullptr ? edit : combo;
}

void Confirm(HWND dialog, const std::string& text) {
    ::SendMessageA(FileNameEdit(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
}

}  // namespace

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

std::string TextOf(HWND window) {
    char text[1024] = {};
    ::SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

RECT PlaceIn(HWND parent, HWND child) {
    RECT place{};
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    auto handle = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
    ::GetObjectA(handle, sizeof font, &font);
    return font;
}

std::vector<std::string> ColumnTexts(HWND list, int column) {
    std::vector<std::string> texts;
    const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        char text[1024] = {};
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(&item));
        texts.push_back(text);
    }
    return texts;
}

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

bool DialogAnswer::Answered() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return answered_ == expected_;
}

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
            ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDCANCEL)));
        } else {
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
                ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                --answered_;
                break;
            }
            ::Sleep(10);
        }
        previous = dialog;
    }
}

MessageBoxReader::MessageBoxReader(HWND watched) {
    thread_ = std::thread([this, watched] {
        HWND box = WaitForDialog();
        if (box == nullptr) {
            return;
        }
        found_ = true;
        watched_enabled_ = watched != nullptr && ::IsWindowEnabled(watched) != FALSE;
        caption_ = TextOf(box);
        text_ = TextOf(::GetDlgItem(box, 0xFFFF));
        only_ok_ = ::GetDlgItem(box, IDOK) != nullptr && ::GetDlgItem(box, IDCANCEL) == nullptr &&
                   ::GetDlgItem(box, IDNO) == nullptr;
        // The icon is the static drawing SS_ICON; its handle is the system's stop icon.
        HWND icon = ::GetDlgItem(box, 0x0014);  // Windows
        if (icon == nullptr) {
            icon = ::GetDlgItem(box, 0x0440);  // Wine
        }
        stop_icon_ =
            icon != nullptr && reinterpret_cast<HICON>(::SendMessageA(icon, STM_GETICON, 0, 0)) ==
                                   ::LoadIconA(nullptr, IDI_HAND);
        ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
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

}  // namespace velmora::test
