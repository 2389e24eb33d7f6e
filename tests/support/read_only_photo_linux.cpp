#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/jpeg_fixture.h"
#include "support/read_only_photo.h"

namespace velmora::test {

namespace {

bool SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

ReadOnlyPhoto::ReadOnlyPhoto(const TempDir& dir) {
    const std::string path = dir / "read-only.jpg";
    WriteFile(path, ExifPhoto());
    if (SetImmutable(path, true)) {
        path_ = path;
        immutable_ = true;
    } else if (::geteuid() != 0 && ::chmod(path.c_str(), 0444) == 0) {
        // Only root may set the flag, and only root ignores the permission bits: for any
        // other user a file without write permission is just as read-only.
        path_ = path;
    }
}

ReadOnlyPhoto::~ReadOnlyPhoto() {
    if (immutable_) {
        SetImmutable(path_, false);
    }
}

}  // namespace velmora::test
