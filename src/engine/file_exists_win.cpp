#include <windows.h>

#include "engine_error.h"
#include "file_exists.h"
#include "wide_path.h"

namespace velmora {

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES && ::GetLastError() == ERROR_FILENAME_EXCED_RANGE) {
        // A name too long even for the "\\?\" form: the photo is named, not passed over.
        throw EngineError::CannotOpen(path, ERROR_FILENAME_EXCED_RANGE);
    }
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace velmora
