/*
 * Converts between program strings and the NUL-separated strings of the Win32 open dialog,
 * building its filter and splitting its multi-select result.
 */
#include "ui/win/open_dialog_strings.h"

#include "ui/win/wide_text.h"

namespace velmora::ui::win {

namespace {

// The text that starts at pos, up to the next NUL or the end of the buffer.
std::wstring TextAt(const wchar_t* buffer, std::size_t size, std::size_t pos) {
    std::size_t end = pos;
    while (end < size && buffer[end] != L'\0') {
        ++end;
    }
    return std::wstring(buffer + pos, end - pos);
}

}  // namespace

std::wstring DialogFilter(const std::string& filter) {
    std::wstring native = Widen(filter);
    for (wchar_t& c : native) {
        if (c == L'|') {
            c = L'\0';
        }
    }
    // Two NULs are appended as characters of the string, so "A|*.a" becomes "A\0*.a\0\0" and the
    // list end survives even without the c_str terminator.
    native.append(2, L'\0');
    return native;
}

std::vector<std::string> ParseSelection(const wchar_t* buffer, std::size_t size) {
    std::vector<std::string> paths;
    const std::wstring first = TextAt(buffer, size, 0);
    if (first.empty()) {
        return paths;
    }
    // One past the first text's NUL; reaching the buffer's end or an empty text here means the
    // buffer held a single full path.
    std::size_t pos = first.size() + 1;
    if (pos >= size || buffer[pos] == L'\0') {
        paths.push_back(Narrow(first));
        return paths;
    }
    // A separator is added only when the folder lacks one, so a drive root "C:\" keeps a single
    // backslash.
    const std::wstring folder = first.back() == L'\\' ? first : first + L'\\';
    while (pos < size && buffer[pos] != L'\0') {
        const std::wstring name = TextAt(buffer, size, pos);
        paths.push_back(Narrow(folder + name));
        pos += name.size() + 1;
    }
    return paths;
}

}  // namespace velmora::ui::win
