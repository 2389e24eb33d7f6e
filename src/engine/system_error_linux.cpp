#include <cerrno>
#include <cstring>

#include "system_error.h"

namespace velmora::engine {

std::string SystemErrorMessage(int code) {
    char buffer[256] = {};
    // The GNU variant returns the text, which may or may not be in the buffer.
    return ::strerror_r(code, buffer, sizeof buffer);
}

int DiskFullError() {
    return ENOSPC;
}

int NameTakenError() {
    return EEXIST;
}

bool IsNotFoundError(int code) {
    return code == ENOENT;
}

const char* LineBreak() {
    return "\n";
}

}  // namespace velmora::engine
