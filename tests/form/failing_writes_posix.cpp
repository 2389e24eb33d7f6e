/*
 * Makes writes to chosen files run out of room. Linked with --wrap=pwrite, every pwrite passes
 * through __wrap_pwrite. That function looks the descriptor's file up among the live targets by
 * device and inode. It then lets a matched file's remaining byte budget through before failing
 * with ENOSPC.
 */
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <stdexcept>

#include "failing_writes.h"

// Provided by the linker's wrap option; it is the system pwrite.
extern "C" ssize_t __real_pwrite(int fd, const void* buffer, size_t count, off_t offset);

namespace {

struct Target {
    const void* owner = nullptr;  // the FailingWrites that set it up
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t budget = 0;
};

std::list<Target> targets;

// Matching by device and inode catches any descriptor open on the file, however it was opened. A
// descriptor that fstat fails on is passed through.
Target* FindTarget(int fd) {
    struct stat st {};
    if (targets.empty() || ::fstat(fd, &st) != 0) {
        return nullptr;
    }
    for (Target& target : targets) {
        if (st.st_dev == target.device && st.st_ino == target.inode) {
            return &target;
        }
    }
    return nullptr;
}

}  // namespace

extern "C" ssize_t __wrap_pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    Target* target = FindTarget(fd);
    if (target == nullptr) {
        return __real_pwrite(fd, buffer, count, offset);
    }
    if (target->budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    // With a budget of 3, a write of 100 bytes is cut to 3 and returns 3, a short write. The
    // budget becomes 0, and the next write to that file fails.
    count = std::min(count, static_cast<size_t>(target->budget));
    const ssize_t put = __real_pwrite(fd, buffer, count, offset);
    // A failed real write leaves the budget as it was.
    if (put > 0) {
        target->budget -= put;
    }
    return put;
}

namespace velmora::test {

FailingWrites::FailingWrites(const std::string& path, std::int64_t bytes_through) {
    struct stat st {};
    // The file must exist now; a file later replaced under the same path has a new inode and is
    // not matched.
    if (::stat(path.c_str(), &st) != 0) {
        throw std::runtime_error("cannot find " + path);
    }
    targets.push_back(Target{this, st.st_dev, st.st_ino, bytes_through});
}

FailingWrites::~FailingWrites() {
    // Removes only this object's target, so others living at once keep theirs.
    targets.remove_if([this](const Target& target) { return target.owner == this; });
}

}  // namespace velmora::test
