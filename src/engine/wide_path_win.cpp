#include <windows.h>

#include "text/utf16.h"
#include "wide_path.h"

namespace velmora::engine {

namespace {

bool StartsWith(const std::wstring& text, const wchar_t* start) {
    return text.rfind(start, 0) == 0;
}

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool IsDriveLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// Appends "\" and each name of path from the index from on: separators of either kind, however
// many, between names; the names themselves as they stand.
void AppendNames(std::wstring& out, const std::wstring& path, std::size_t from) {
    std::size_t at = from;
    while (at < path.size()) {
        while (at < path.size() && IsSeparator(path[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        if (end > at) {
            out += L'\\';
            out.append(path, at, end - at);
        }
        at = end;
    }
}

// The current folder as the system holds it; empty when it cannot say.
std::wstring CurrentFolder() {
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    const DWORD length = size == 0 ? 0 : ::GetCurrentDirectoryW(size, folder.data());
    folder.resize(length < size ? length : 0);
    return folder;
}

// The current folder of a drive ("C:"), which the system keeps for each drive; the drive's root
// when it keeps none.
std::wstring DriveFolder(const std::wstring& drive) {
    const DWORD size = ::GetFullPathNameW(drive.c_str(), 0, nullptr, nullptr);
    std::wstring folder(size, L'\0');
    const DWORD length =
        size == 0 ? 0 : ::GetFullPathNameW(drive.c_str(), size, folder.data(), nullptr);
    if (length == 0 || length >= size) {
        return drive;
    }
    folder.resize(length);
    return folder;
}

// A folder's names from its root on: "C:" for a drive, "\\server\share" for a share, each
// name behind them; no separator at the end.
std::wstring Trimmed(const std::wstring& folder) {
    std::wstring out;
    if (folder.size() >= 2 && IsSeparator(folder[0]) && IsSeparator(folder[1])) {
        out = L"\\";
        AppendNames(out, folder, 0);
    } else if (folder.size() >= 2 && folder[1] == L':') {
        out = folder.substr(0, 2);
        AppendNames(out, folder, 2);
    } else {
        AppendNames(out, folder, 0);
    }
    return out;
}

// The root of a folder: its drive ("C:") or its share ("\\server\share").
std::wstring RootOf(const std::wstring& folder) {
    const std::wstring trimmed = Trimmed(folder);
    if (StartsWith(trimmed, L"\\\\")) {
        std::size_t end = trimmed.find(L'\\', 2);                              // behind the server
        end = end == std::wstring::npos ? end : trimmed.find(L'\\', end + 1);  // the share
        return trimmed.substr(0, end);
    }
    return trimmed.substr(0, 2);
}

// The names behind base, or base's root when path brings none.
std::wstring Joined(const std::wstring& base, const std::wstring& path, std::size_t from) {
    std::wstring out = Trimmed(base);
    AppendNames(out, path, from);
    if (out.size() == 2 && out[1] == L':') {
        out += L'\\';  // the root of a drive
    }
    return out;
}

}  // namespace

std::wstring AbsolutePath(const std::wstring& path) {
    if (StartsWith(path, L"\\\\?\\")) {
        return path;
    }
    const std::size_t size = path.size();
    if (size >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        std::wstring out = L"\\";  // a share, or the device namespace
        AppendNames(out, path, 0);
        return out;
    }
    if (size >= 2 && path[1] == L':' && IsDriveLetter(path[0])) {
        if (size >= 3 && IsSeparator(path[2])) {
            return Joined(path.substr(0, 2), path, 2);
        }
        return Joined(DriveFolder(path.substr(0, 2)), path, 2);
    }
    if (size >= 1 && IsSeparator(path[0])) {
        return Joined(RootOf(CurrentFolder()), path, 0);
    }
    return Joined(CurrentFolder(), path, 0);
}

std::wstring WidePath(const std::string& path) {
    const std::u16string wide = text::Utf16(path);
    const std::wstring full = AbsolutePath(std::wstring(wide.begin(), wide.end()));
    if (StartsWith(full, L"\\\\?\\")) {
        return full;
    }
    if (StartsWith(full, L"\\\\.\\")) {
        return L"\\\\?\\" + full.substr(4);  // a device, refused as a device by its type
    }
    if (StartsWith(full, L"\\\\")) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}

}  // namespace velmora::engine
