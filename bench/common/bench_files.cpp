/*
 * Names the file system under a path from the type number statfs reports, and writes a whole byte
 * string into an open file with positioned writes that leave the file offset where it was.
 */
#include "bench_files.h"

#include <sys/statfs.h>
#include <unistd.h>

#include <cstdio>

namespace velmora::bench {

std::string FileSystemName(const std::string& path) {
    struct statfs fs {};
    // A path statfs cannot reach gives "?", so a heading still prints.
    if (::statfs(path.c_str(), &fs) != 0) {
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
            // An unlisted type prints as its number, so a type of 0x1234 gives "type 0x1234"; 32
            // bytes hold the prefix and any 64-bit value in hex.
            std::snprintf(hex, sizeof hex, "type 0x%lx", static_cast<unsigned long>(fs.f_type));
            return hex;
        }
    }
}

bool WriteAllAt(int fd, const std::string& bytes) {
    std::size_t done = 0;
    // pwrite may write fewer bytes than asked, so the loop resumes at the offset reached; offsets
    // equal done, so the bytes land from offset 0 and anything past them in a longer file stays as
    // it was.
    while (done < bytes.size()) {
        const ssize_t put =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        // A result of 0 or -1 ends the loop with false, so a stalled write cannot spin forever.
        if (put <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace velmora::bench
