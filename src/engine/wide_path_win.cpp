#include <windows.h>

#include "wide_path.h"

namespace velmora {

namespace {

// Below this length every call takes a path as it stands; from it on, folders (whose limit is
// MAX_PATH less room for an 8.3 name) and then files need the prefix.
constexpr std::size_t kLongPath = MAX_PATH - 12;

std::wstring Utf16(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t length = 1;
        char32_t c = lead;
        char32_t smallest = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            smallest = 0x10000;
        } else if (lead >= 0x80) {
            length = 0;
        }
        bool whole = length != 0 && text.size() - pos >= length;
        for (std::size_t i = 1; whole && i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[pos + i]);
            whole = (byte & 0xC0) == 0x80;
            c = c << 6 | (byte & 0x3F);
        }
        if (!whole || c < smallest || c > 0x10FFFF) {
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

bool StartsWith(const std::wstring& text, const wchar_t* start) {
    return text.rfind(start, 0) == 0;
}

}  // namespace

std::wstring WidePath(const std::string& path) {
    std::wstring wide = Utf16(path);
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
