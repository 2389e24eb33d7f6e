#include <sys/stat.h>

#include <cerrno>

#include "engine_error.h"
#include "file_exists.h"

namespace velmora::engine {

bool FileExistsOrRaise(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return false;  // nothing has that name
        }
        // A path that cannot be looked at (too long, a folder that may not be looked into, a
        // loop of symbolic links, a failing disk): the photo is named, not passed over.
        throw EngineError::CannotOpen(path, error);
    }
    return !S_ISDIR(st.st_mode);
}

}  // namespace velmora::engine
