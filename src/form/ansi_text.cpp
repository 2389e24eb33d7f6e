/*
 * Path and text helpers for multibyte narrow strings. Scan walks a path one whole character at a
 * time, as platform.CharLength measures it, and keeps the last delimiter and dot found at
 * single-byte characters. ExtractFileName, ExtractFilePath and ExtractFileExt each rescan the path
 * and cut at those marks, while LowerAsciiBytes and CompareText work on raw bytes.
 */
#include "form/ansi_text.h"

#include <algorithm>

namespace {

constexpr std::size_t kNone = std::string::npos;

// The positions of the last path delimiter and of the last dot, scanning whole characters.
struct Marks {
    std::size_t delimiter = kNone;
    std::size_t dot = kNone;
};

Marks Scan(const ui::Platform& platform, const std::string& path) {
    Marks marks;
    for (std::size_t pos = 0; pos < path.size();) {
        // A length of 0 is counted as 1, so pos always advances and the loop ends.
        const std::size_t length = std::max<std::size_t>(1, platform.CharLength(path, pos));
        // Only single-byte characters are tested: both bytes of a two-byte character are stepped
        // over together, so its trail byte never counts as a delimiter or a dot.
        if (length == 1) {
            if (platform.IsPathDelimiter(path[pos])) {
                marks.delimiter = pos;
            } else if (path[pos] == '.') {
                marks.dot = pos;
            }
        }
        pos += length;
    }
    return marks;
}

unsigned char FoldUpper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string ExtractFileName(const ui::Platform& platform, const std::string& path) {
    const Marks marks = Scan(platform, path);
    return marks.delimiter == kNone ? path : path.substr(marks.delimiter + 1);
}

std::string ExtractFilePath(const ui::Platform& platform, const std::string& path) {
    const Marks marks = Scan(platform, path);
    return marks.delimiter == kNone ? std::string() : path.substr(0, marks.delimiter + 1);
}

std::string ExtractFileExt(const ui::Platform& platform, const std::string& path) {
    const Marks marks = Scan(platform, path);
    if (marks.dot == kNone || (marks.delimiter != kNone && marks.dot < marks.delimiter)) {
        return std::string();
    }
    return path.substr(marks.dot);
}

// Gives 0 for an empty text; for "ab" it gives 1.
std::size_t LastCharStart(const ui::Platform& platform, const std::string& text) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        last = pos;
        pos += std::max<std::size_t>(1, platform.CharLength(text, pos));
    }
    return last;
}

std::string LowerAsciiBytes(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

int CompareText(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Bytes compare unsigned, so those above 0x7F sort after ASCII; "abc" against "ABD" gives
        // 'C' - 'D' = -1.
        const int difference = FoldUpper(static_cast<unsigned char>(a[i])) -
                               FoldUpper(static_cast<unsigned char>(b[i]));
        if (difference != 0) {
            return difference;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
