#include "ui/win/win32_shell.h"

#include <windows.h>

#include <shellapi.h>

#include "ui/win/wide_text.h"
#include "ui/win/win32_message_filter.h"

namespace velmora::ui::win {

ImageListHandle Win32Shell::SystemSmallImageList() {
    SHFILEINFOW info{};
    const DWORD_PTR list =
        ::SHGetFileInfoW(L"", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    return reinterpret_cast<ImageListHandle>(list);
}

int Win32Shell::FileIconIndex(const std::string& path) {
    // From the name alone: the attributes are given, so the file is not opened. The call's
    // result is not looked at; a failed look-up leaves the index 0. The icon depends on the
    // extension only, so a path too long for the shell's buffers is asked for by its name.
    std::wstring name = Widen(path);
    if (name.size() >= MAX_PATH) {
        name.erase(0, name.find_last_of(L"\\:") + 1);
    }
    SHFILEINFOW info{};
    ::SHGetFileInfoW(name.c_str(), FILE_ATTRIBUTE_ARCHIVE, &info, sizeof info,
                     SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES);
    return info.iIcon;
}

void Win32Shell::OpenAddress(const std::string& address, ShowCommand show) {
    ::ShellExecuteW(nullptr, nullptr, Widen(address).c_str(), nullptr, nullptr,
                    show == ShowCommand::ShowMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
}

std::unique_ptr<MessageFilter> Win32Shell::LookupMessageFilter() {
    HMODULE user32 = ::LoadLibraryW(L"user32.dll");
    if (user32 == nullptr) {
        return nullptr;
    }
    const FARPROC found = ::GetProcAddress(user32, "ChangeWindowMessageFilter");
    if (found == nullptr) {
        ::FreeLibrary(user32);
        return nullptr;
    }
    // Through the generic function pointer type, which the compiler accepts for any signature.
    const auto generic = reinterpret_cast<void (*)()>(found);
    return std::make_unique<Win32MessageFilter>(
        user32, reinterpret_cast<Win32MessageFilter::FilterFunction>(generic));
}

}  // namespace velmora::ui::win
