/*
 * Linux floor: the bare system calls for probing a photo and for stripping it in place, with every
 * failure stopping the benchmark through Check. Open gives both the same opening sequence,
 * descriptor checks and write lease. FloorStrip then reads everything past SOI into a static
 * buffer, asks AskRoom about room, writes the tail at offset 2, truncates and syncs.
 */
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <vector>

#include "bench_options.h"
#include "floor.h"

namespace velmora::bench {

namespace {

void Call(bool ok, const char* call, const std::string& path) {
    Check(ok, std::string("the floor's ") + call + " failed on " + path);
}

int Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    Call(fd >= 0, "open", path);
    struct stat st {};
    Call(::fstat(fd, &st) == 0 && S_ISREG(st.st_mode), "fstat", path);
    // A write lease is refused while any other descriptor has the file open, so a photo in use
    // elsewhere stops the benchmark; F_SETSIG picks SIGURG as the signal for a lease break.
    Call(::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0, "F_SETLEASE",
         path);
    ::fcntl(fd, F_SETOWN, 0);
    return fd;
}

// The room rule's calls: the volume's type, the map of the bytes the move writes over, and the
// free room only where that map says the overwrite takes new blocks.
void AskRoom(int fd, std::size_t offset, std::size_t count, const std::string& path) {
    struct statfs volume {};
    Call(::fstatfs(fd, &volume) == 0, "fstatfs", path);
    constexpr unsigned kExtents = 16;
    alignas(struct fiemap) unsigned char
        storage[sizeof(struct fiemap) + kExtents * sizeof(struct fiemap_extent)] = {};
    auto* map = reinterpret_cast<struct fiemap*>(storage);
    map->fm_start = offset;
    map->fm_length = count;
    map->fm_extent_count = kExtents;
    bool takes_room = false;
    // If FIEMAP fails, takes_room stays false and no fstatvfs follows.
    if (::ioctl(fd, FS_IOC_FIEMAP, map) == 0) {
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            // Any shared extent means the overwrite needs new blocks.
            takes_room = takes_room || (map->fm_extents[i].fe_flags & FIEMAP_EXTENT_SHARED) != 0;
        }
    }
    struct statvfs room {};
    // The answer in room is dropped: the floor times the call, not its figures.
    Call(!takes_room || ::fstatvfs(fd, &room) == 0, "fstatvfs", path);
}

}  // namespace

bool FloorProbe(const std::string& path) {
    const int fd = Open(path);
    unsigned char head[10];
    // A file shorter than ten bytes gives false rather than failing.
    const bool got = ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head);
    ::close(fd);
    return got;
}

void FloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset) {
    // Kept across calls and only ever grown, so after the first strip of the largest photo no
    // further allocation happens.
    static std::vector<unsigned char> buffer;
    const int fd = Open(path);
    unsigned char head[10];
    Call(::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head), "head read", path);
    struct stat st {};
    // The size must match the corpus's, so a photo still stripped from an earlier row fails here.
    Call(::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) == size, "fstat", path);
    const std::size_t count = size - 2;  // segment and tail, as the engine keeps them for undo
    // For size 102400 and tail_offset 12294: count 102398 bytes are read from offset 2, and tail
    // 90106 bytes from buffer index 12292 are written at offset 2, leaving 90108 bytes.
    const std::size_t tail = size - tail_offset;
    if (buffer.size() < count) {
        buffer.resize(count);
    }
    Call(::pread(fd, buffer.data(), count, 2) == static_cast<ssize_t>(count), "read", path);
    // The range asked about is the one the write will cover, [2, 2 + tail).
    AskRoom(fd, 2, tail, path);
    Call(::pwrite(fd, buffer.data() + (tail_offset - 2), tail, 2) == static_cast<ssize_t>(tail),
         "write", path);
    // Truncating after the write drops the leftover end, and fdatasync after both waits for the
    // moved bytes and the new size together.
    Call(::ftruncate(fd, static_cast<off_t>(2 + tail)) == 0, "ftruncate", path);
    Call(::fdatasync(fd) == 0, "fdatasync", path);
    ::close(fd);
}

}  // namespace velmora::bench
