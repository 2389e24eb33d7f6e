#include <windows.h>

#include "support/jpeg_fixture.h"
#include "support/read_only_photo.h"
#include "support/wide_text_win.h"

namespace velmora::test {

namespace {

// Under Wine the read-only attribute does not stop root, so the Unix file behind the path gets
// the immutable flag from the Unix chattr, which Wine starts like any other program.
bool RunChattr(const std::string& path, const char* flag) {
    using UnixName = char*(CDECL*)(LPCWSTR);
    const auto unix_name = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unix_name == nullptr) {
        return false;
    }
    char* unix_path = unix_name(Wide(path).c_str());
    if (unix_path == nullptr) {
        return false;
    }
    std::string command = std::string("/usr/bin/chattr ") + flag + " \"" + unix_path + "\"";
    ::HeapFree(::GetProcessHeap(), 0, unix_path);

    // The Unix name is in the Unix locale's encoding, UTF-8.
    std::wstring wide_command = Wide(command);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, wide_command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process)) {
        return false;
    }
    // Wine starts a Unix program without a handle that can be waited for; callers watch for
    // the flag's effect instead.
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

bool Writable(const std::string& path) {
    HANDLE file =
        ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

// Waits up to five seconds for the file to become writable or not.
bool WaitUntilWritable(const std::string& path, bool writable) {
    for (int i = 0; i < 250; ++i) {
        if (Writable(path) == writable) {
            return true;
        }
        ::Sleep(20);
    }
    return false;
}

}  // namespace

ReadOnlyPhoto::ReadOnlyPhoto(const TempDir& dir) {
    const std::string path = dir / "read-only.jpg";
    WriteFile(path, ExifPhoto());
    ::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_READONLY);
    if (!Writable(path) || (RunChattr(path, "+i") && WaitUntilWritable(path, false))) {
        path_ = path;
    }
}

ReadOnlyPhoto::~ReadOnlyPhoto() {
    if (!path_.empty()) {
        if (RunChattr(path_, "-i")) {
            WaitUntilWritable(path_, true);
        }
        ::SetFileAttributesW(Wide(path_).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

}  // namespace velmora::test
