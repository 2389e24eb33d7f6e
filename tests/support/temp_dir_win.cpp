/*
 * Windows test helpers. Paths stay UTF-8 in the tests and become UTF-16 only at each system call.
 * TempDir names its folder from the process id and a counter, and its destructor deletes the tree
 * through RemoveTree. The file helpers pass paths through NativePath, so they reach the system as
 * the program opens them.
 */
#include <windows.h>

#include <cstdio>
#include <stdexcept>

#include "support/temp_dir.h"
#include "support/wide_text_win.h"

namespace velmora::test {

namespace {

// Deletes depth first and ignores every failure. Each file's attributes are reset to normal so a
// read-only file can still be deleted, and each folder is emptied before RemoveDirectoryW removes
// it.
void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring child = path + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(child.c_str());
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(path.c_str());
}

// The system's name of a path; the tests' full paths through "\\?\", as the program opens
// them: a name keeps a trailing dot or space, and a path may be longer than MAX_PATH.
std::wstring NativePath(const std::string& path) {
    const std::wstring wide = Wide(path);
    // Only a drive-letter full path such as C:\a gets the prefix. A relative path, or one already
    // starting with \\?\, is returned unchanged.
    return wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\' ? L"\\\\?\\" + wide : wide;
}

}  // namespace

TempDir::TempDir() {
    wchar_t base[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
    // GetTempPathW returns zero on failure and a length above the buffer when the buffer is too
    // small, so either one stops here.
    if (length == 0 || length > MAX_PATH) {
        throw std::runtime_error("no temporary folder");
    }
    // The counter is shared by every TempDir in the process, so each attempt tries a new name. A
    // name that already exists moves on to the next number, and any other error ends the loop with
    // an exception.
    static unsigned counter = 0;
    for (;;) {
        path_ = Utf8(base) + "velmora-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
                std::to_string(++counter);
        if (::CreateDirectoryW(Wide(path_).c_str(), nullptr)) {
            return;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) {
            throw std::runtime_error("cannot make a temporary folder");
        }
    }
}

TempDir::~TempDir() {
    // Through "\\?\", so that folders deeper than MAX_PATH go too.
    RemoveTree(L"\\\\?\\" + Wide(path_));
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return ::_wfopen(NativePath(path).c_str(), Wide(mode).c_str());
}

bool FileExists(const std::string& path) {
    return ::GetFileAttributesW(NativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void MakeFolder(const std::string& path) {
    if (!::CreateDirectoryW(NativePath(path).c_str(), nullptr)) {
        throw std::runtime_error("cannot make " + path);
    }
}

char Separator() {
    return '\\';
}

}  // namespace velmora::test
