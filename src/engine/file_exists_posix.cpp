#include <sys/stat.h>

#include <cerrno>

#include "engine_error.h"
#include "file_exists.h"

namespace velmora {

bool FileExists(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENAMETOOLONG) {
            // A path longer than the system takes: the photo is named, not passed over.
            throw EngineError::CannotOpen(path, ENAMETOOLONG);
        }
        return false;
    }
    return !S_ISDIR(st.st_mode);
}

}  // namespace velmora
