#include <windows.h>

#include "engine_error.h"
#include "file_exists.h"
#include "wide_path.h"

namespace velmora::engine {

namespace {

// The most characters any path the system takes may have, in its "\\?\" form.
constexpr std::size_t kLongestPath = 32767;

}  // namespace

bool FileExistsOrRaise(const std::string& path) {
    const std::wstring wide = WidePath(path);
    if (wide.size() > kLongestPath) {
        // A path too long even for the "\\?\" form: the photo is named, not passed over.
        throw EngineError::CannotOpen(path, ERROR_FILENAME_EXCED_RANGE);
    }
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return false;
        }
        // A path that cannot be read as it was given (a name the volume does not take, a
        // folder that may not be looked into): the photo is named, not passed over.
        throw EngineError::CannotOpen(path, static_cast<int>(error));
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace velmora::engine
