#include "ui/qt/uri_list.h"

#include "text/ascii_case.h"

namespace velmora::ui::qt {

namespace {

using text::EqualIgnoringAsciiCase;
using text::LowerAscii;

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = LowerAscii(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "%XY" becomes the byte XY; a "%" without two hex digits behind it stays as it is.
std::string PercentDecoded(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high << 4 | low);
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The local path a URL names, or "" when it names none.
std::string LocalPath(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || !EqualIgnoringAsciiCase(url.substr(0, colon), "file")) {
        return std::string();
    }
    std::string rest = url.substr(colon + 1);
    if (rest.compare(0, 2, "//") == 0) {
        const std::size_t path = rest.find('/', 2);
        const std::string host = rest.substr(2, path == std::string::npos ? path : path - 2);
        if (!host.empty() && !EqualIgnoringAsciiCase(host, "localhost")) {
            return std::string();  // a file on another machine
        }
        rest = path == std::string::npos ? std::string() : rest.substr(path);
    }
    if (rest.empty() || rest.front() != '/') {
        return std::string();
    }
    std::string path = PercentDecoded(rest);
    // No file name holds a NUL: one ("%00") would cut the path short at the system and name
    // another file.
    return path.find('\0') == std::string::npos ? path : std::string();
}

}  // namespace

std::vector<std::string> LocalFiles(const std::string& uri_list) {
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start < uri_list.size()) {
        std::size_t end = uri_list.find('\n', start);
        if (end == std::string::npos) {
            end = uri_list.size();
        }
        std::string line = uri_list.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string path = LocalPath(line);
        if (!path.empty()) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace velmora::ui::qt
