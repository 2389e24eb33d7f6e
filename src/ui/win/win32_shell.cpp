#include "ui/win/win32_shell.h"

#include <windows.h>

#include <shellapi.h>

#include "ui/win/win32_message_filter.h"

namespace ui::win {

ImageListHandle Win32Shell::SystemSmallImageList() {
    SHFILEINFOA info{};
    const DWORD_PTR list =
        ::SHGetFileInfoA("", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    return reinterpret_cast<ImageListHandle>(list);
}

int Win32Shell::FileIconIndex(const std::string& path) {
    // From the name alone: the attributes are given, so the file is not opened. The call's
    // result is not looked at; a failed look-up leaves the index 0.
    SHFILEINFOA info{};
    ::SHGetFileInfoA(path.c_str(), FILE_ATTRIBUTE_ARCHIVE, &info, sizeof info,
                     SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES);
    return info.iIcon;
}

void Win32Shell::OpenAddress(const std::string& address, ShowCommand show) {
    ::ShellExecuteA(nullptr, nullptr, address.c_str(), nullptr, nullptr,
                    show == ShowCommand::ShowMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
}

std::unique_ptr<MessageFilter> Win32Shell::LookupMessageFilter() {
    HMODULE user32 = ::LoadLibraryA("user32.dll");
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

}  // namespace ui::win
