#include <windows.h>

#include "engine_error.h"
#include "file_exists.h"
#include "wide_path.h"

namespace velmora {

namespace {

// The most characters any path the system takes may have, in its "\\?\" form.
constexpr std::size_t kLongestPath = 32767;

}  // namespace

bool FileExists(const std::string& path) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes =
        wide.size() > kLongestPath ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES &&
        (wide.size() > kLongestPath || ::GetLastError() == ERROR_FILENAME_EXCED_RANGE)) {
        // A path too long even for the "\\?\" form: the photo is named, not passed over.
        throw EngineError::CannotOpen(path, ERROR_FILENAME_EXCED_RANGE);
    }
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace velmora
