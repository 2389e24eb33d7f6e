/*
 * Linux side of the benchmark's file helpers: the file system name comes from the type number
 * statfs reports, and a whole file system is flushed through syncfs on a descriptor of the folder.
 */
#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cstdio>

#include "bench_files.h"

namespace velmora::bench {

std::string FileSystemName(const std::string& folder) {
    struct statfs fs {};
    // An unreachable folder gives "?", so a heading still prints.
    if (::statfs(folder.c_str(), &fs) != 0) {
        return "?";
    }
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53:
            return "ext2/3/4";
        case 0x01021994:
            return "tmpfs";
        case 0x58465342:
            return "xfs";
        case 0x9123683E:
            return "btrfs";
        case 0x794C7630:
            return "overlayfs";
        default: {
            char hex[32];
            std::snprintf(hex, sizeof hex, "type 0x%lx", static_cast<unsigned long>(fs.f_type));
            return hex;
        }
    }
}

void SyncFolder(const std::string& folder) {
    // A read-only descriptor is enough, since syncfs only needs some descriptor on the file
    // system; a folder that will not open is silently not flushed, and the result of syncfs is not
    // looked at.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

}  // namespace velmora::bench
