#include <windows.h>

#include "support/jpeg_fixture.h"
#include "support/read_only_photo.h"

namespace velmora::test {

namespace {

// Under Wine the read-only attribute does not stop root, so the Unix file behind the path gets
// the immutable flag from the Unix chattr, which Wine starts like any other program.
bool RunChattr(const std::string& path, const char* flag) {
    using UnixName = char*(CDECL*)(LPCWSTR);
    const auto unix_name = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (unix_name == nullptr) {
        return false;
    }
    wchar_t wide[MAX_PATH];
    if (::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH) == 0) {
        return false;
    }
    char* unix_path = unix_name(wide);
    if (unix_path == nullptr) {
        return false;
    }
    std::string command = std::string("/usr/bin/chattr ") + flag + " \"" + unix_path + "\"";
    ::HeapFree(::GetProcessHeap(), 0, unix_path);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        return false;
    }
    ::WaitForSingleObject(process.hProcess, 10000);
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code == 0;
}

bool Writable(const std::string& path) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

}  // namespace

ReadOnlyPhoto::ReadOnlyPhoto(const TempDir& dir) {
    const std::string path = dir / "read-only.jpg";
    WriteFile(path, ExifPhoto());
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    if (Writable(path)) {
        RunChattr(path, "+i");
    }
    if (!Writable(path)) {
        path_ = path;
    }
}

ReadOnlyPhoto::~ReadOnlyPhoto() {
    if (!path_.empty()) {
        RunChattr(path_, "-i");
        ::SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

}  // namespace velmora::test
