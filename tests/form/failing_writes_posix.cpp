#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "failing_writes.h"

extern "C" ssize_t __real_pwrite(int fd, const void* buffer, size_t count, off_t offset);

namespace {

struct Target {
    bool active = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t budget = 0;
};

Target target;

bool IsTarget(int fd) {
    struct stat st {};
    return target.active && ::fstat(fd, &st) == 0 && st.st_dev == target.device &&
           st.st_ino == target.inode;
}

}  // namespace

extern "C" ssize_t __wrap_pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    if (!IsTarget(fd)) {
        return __real_pwrite(fd, buffer, count, offset);
    }
    if (target.budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    count = std::min(count, static_cast<size_t>(target.budget));
    const ssize_t put = __real_pwrite(fd, buffer, count, offset);
    if (put > 0) {
        target.budget -= put;
    }
    return put;
}

namespace velmora::test {

FailingWrites::FailingWrites(const std::string& path, std::int64_t bytes_through) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throw std::runtime_error("cannot find " + path);
    }
    target = Target{true, st.st_dev, st.st_ino, bytes_through};
}

FailingWrites::~FailingWrites() {
    target = Target{};
}

}  // namespace velmora::test
