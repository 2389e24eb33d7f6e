/*
 * Splits a path byte by byte: LastDelimiter scans back from the end for the last byte the platform
 * calls a delimiter, and the two extractors cut after it or up to and including it.
 */
#include "form/path_text.h"

namespace velmora::form {

namespace {

constexpr std::size_t kNone = std::string::npos;

std::size_t LastDelimiter(const ui::Platform& platform, const std::string& path) {
    // With / as delimiter, "a/b/c" stops at 3, giving "c" and "a/b/"; with no delimiter the name
    // is the whole path and the folder is empty.
    for (std::size_t pos = path.size(); pos > 0; --pos) {
        if (platform.IsPathDelimiter(path[pos - 1])) {
            return pos - 1;
        }
    }
    return kNone;
}

}  // namespace

std::string ExtractFileName(const ui::Platform& platform, const std::string& path) {
    const std::size_t delimiter = LastDelimiter(platform, path);
    return delimiter == kNone ? path : path.substr(delimiter + 1);
}

std::string ExtractFilePath(const ui::Platform& platform, const std::string& path) {
    const std::size_t delimiter = LastDelimiter(platform, path);
    return delimiter == kNone ? std::string() : path.substr(0, delimiter + 1);
}

}  // namespace velmora::form
