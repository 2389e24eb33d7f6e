#include "ui/win/open_dialog_strings.h"

namespace ui::win {

namespace {

// The text that starts at pos, up to the next NUL or the end of the buffer.
std::string TextAt(const char* buffer, std::size_t size, std::size_t pos) {
    std::size_t end = pos;
    while (end < size && buffer[end] != '\0') {
        ++end;
    }
    return std::string(buffer + pos, end - pos);
}

}  // namespace

bool EndsWithBackslash(const std::string& text, LeadBytePredicate is_lead_byte) {
    std::size_t last = std::string::npos;
    for (std::size_t i = 0; i < text.size();) {
        last = i;
        const bool pair = is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
        i += pair ? 2 : 1;
    }
    return last != std::string::npos && last == text.size() - 1 && text[last] == '\\';
}

std::string DialogFilter(const std::string& filter) {
    std::string native = filter;
    for (char& c : native) {
        if (c == '|') {
            c = '\0';
        }
    }
    native.append(2, '\0');
    return native;
}

std::vector<std::string> ParseSelection(const char* buffer, std::size_t size,
                                        LeadBytePredicate is_lead_byte) {
    std::vector<std::string> paths;
    const std::string first = TextAt(buffer, size, 0);
    if (first.empty()) {
        return paths;
    }
    std::size_t pos = first.size() + 1;
    if (pos >= size || buffer[pos] == '\0') {
        paths.push_back(first);
        return paths;
    }
    const std::string folder = EndsWithBackslash(first, is_lead_byte) ? first : first + '\\';
    while (pos < size && buffer[pos] != '\0') {
        const std::string name = TextAt(buffer, size, pos);
        paths.push_back(folder + name);
        pos += name.size() + 1;
    }
    return paths;
}

}  // namespace ui::win
