#include <windows.h>

#include "engine/utf8.h"
#include "wide_path.h"

namespace velmora {

namespace {

// Below this length every call takes a path as it stands; from it on, folders (whose limit is
// MAX_PATH less room for an 8.3 name) and then files need the prefix.
constexpr std::size_t kLongPath = MAX_PATH - 12;

bool StartsWith(const std::wstring& text, const wchar_t* start) {
    return text.rfind(start, 0) == 0;
}

}  // namespace

std::wstring WideText(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, pos, c);
        if (length == 0) {
            wide += wchar_t{0xFFFD};  // a byte that starts no character
            ++pos;
            continue;
        }
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
        pos += length;
    }
    return wide;
}

std::wstring WidePath(const std::string& path) {
    std::wstring wide = WideText(path);
    if (wide.size() < kLongPath || StartsWith(wide, L"\\\\?\\")) {
        return wide;
    }
    // The prefix turns off the system's reading of the path ("." and "..", "/", trailing dots
    // and spaces), so the path is read that way first.
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return wide;
    }
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) {
        return wide;
    }
    full.resize(length);
    if (StartsWith(full, L"\\\\.\\") || StartsWith(full, L"\\\\?\\")) {
        return full;  // a device, which is refused as it would be without the prefix
    }
    if (StartsWith(full, L"\\\\")) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') {
        return L"\\\\?\\" + full;
    }
    return wide;
}

}  // namespace velmora
