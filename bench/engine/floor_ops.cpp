/*
 * Performs the bare POSIX calls of a probe and an in-place strip, plus only the extra calls that
 * the FloorCalls flags switch on, so a timing row can be built from any mix of them. FloorProbe
 * and FloorStrip both open through Open, which applies the lock, lease and regular-file flags.
 * Both share ReadHead and AskRoom. A failing call ends the process through Fail, so no figure is
 * taken from a run that went half-way.
 */
#include "floor_ops.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmora::bench {

namespace {

// Prints which call failed and aborts instead of returning, so no caller needs an error path
// inside the timed loop.
[[noreturn]] void Fail(const char* call, const std::string& path) {
    std::fprintf(stderr, "bench_engine: floor %s failed on %s\n", call, path.c_str());
    std::abort();
}

int Open(const std::string& path, const FloorCalls& calls) {
    // O_RDWR is needed because the strip writes in place. O_NOCTTY keeps a terminal device from
    // becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Fail("open", path);
    }
    if (calls.regular) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            Fail("fstat (regular file)", path);
        }
    }
    // With LOCK_NB, a file that another process already holds fails at once instead of blocking
    // the timed loop.
    if (calls.lock && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        Fail("flock", path);
    }
    if (calls.lease) {
        // F_SETSIG comes before the lease, so a lease break is signalled with SIGURG. A failure of
        // either call aborts.
        if (::fcntl(fd, F_SETSIG, SIGURG) != 0 || ::fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
            Fail("F_SETLEASE", path);
        }
        ::fcntl(fd, F_SETOWN, 0);
    }
    return fd;
}

// The calls of the engine's room rule, without its loop over many extents: the volume's type,
// then the map of the bytes the move writes over; the free room only where they call for it.
void AskRoom(int fd, std::size_t offset, std::size_t count, const std::string& path) {
    struct statfs volume {};
    if (::fstatfs(fd, &volume) != 0) {
        Fail("fstatfs", path);
    }
    // There is room for 16 extents, so a region in more pieces has only its first 16 reported.
    constexpr unsigned kExtents = 16;
    alignas(struct fiemap) unsigned char
        storage[sizeof(struct fiemap) + kExtents * sizeof(struct fiemap_extent)];
    std::memset(storage, 0, sizeof storage);
    auto* map = reinterpret_cast<struct fiemap*>(storage);
    map->fm_start = offset;
    map->fm_length = count;
    map->fm_extent_count = kExtents;
    bool takes_room = false;
    // A failing FIEMAP is not fatal: takes_room stays false and no fstatvfs follows.
    if (::ioctl(fd, FS_IOC_FIEMAP, map) == 0) {
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            // One extent flagged shared is enough. With no mapped extents, takes_room stays false.
            takes_room = takes_room || (map->fm_extents[i].fe_flags & FIEMAP_EXTENT_SHARED) != 0;
        }
    }
    struct statvfs room {};
    if (takes_room && ::fstatvfs(fd, &room) != 0) {
        Fail("fstatvfs", path);
    }
}

bool ReadHead(int fd, const FloorCalls& calls) {
    unsigned char head[10];
    if (!calls.field_reads) {
        // The bare floor does one 10-byte read at offset 0 and returns true only on a full read.
        return ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head);
    }
    // Reads the same 10 bytes as counts 2, 2, 2 and 4 at offsets 0, 2, 4 and 6. The && chain stops
    // at the first short read.
    return ::pread(fd, head, 2, 0) == 2 && ::pread(fd, head + 2, 2, 2) == 2 &&
           ::pread(fd, head + 4, 2, 4) == 2 && ::pread(fd, head + 6, 4, 6) == 4;
}

}  // namespace

bool FloorProbe(const std::string& path, const FloorCalls& calls) {
    const int fd = Open(path, calls);
    const bool got = ReadHead(fd, calls);
    if (calls.room_rule) {
        struct stat st {};
        // Files under 2 bytes abort, since size - 2 would wrap. A 100-byte file asks room for
        // bytes [2, 100), a count of 98.
        if (::fstat(fd, &st) != 0 || st.st_size < 2) {
            Fail("fstat", path);
        }
        AskRoom(fd, 2, static_cast<std::size_t>(st.st_size) - 2, path);
    }
    ::close(fd);
    return got;
}

void FloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset,
                const FloorCalls& calls) {
    const int fd = Open(path, calls);
    // Either flag makes the head read happen; field_reads also picks the split form inside
    // ReadHead.
    if ((calls.head_read || calls.field_reads) && !ReadHead(fd, calls)) {
        Fail("head read", path);
    }
    if (calls.size) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != size) {
            Fail("fstat", path);
        }
    }
    // Example: size 1000 and tail_offset 200. Without whole_tail, 800 bytes are read from 200;
    // with it, 998 bytes are read from 2, the segment included. tail is 800 either way. All three
    // subtractions assume 2 <= tail_offset <= size.
    const std::size_t read_from = calls.whole_tail ? 2 : tail_offset;
    const std::size_t read_count = size - read_from;
    const std::size_t tail = size - tail_offset;

    const FloorBuffer floor_buffer(read_count, calls.fresh_buffer);
    unsigned char* const buffer = floor_buffer.Data();
    if (buffer == nullptr) {
        Fail("buffer", path);
    }
    if (::pread(fd, buffer, read_count, static_cast<off_t>(read_from)) !=
        static_cast<ssize_t>(read_count)) {
        Fail("read", path);
    }
    struct statvfs volume {};
    if (calls.room && ::fstatvfs(fd, &volume) != 0) {
        Fail("fstatvfs", path);
    }
    if (calls.room_rule) {
        AskRoom(fd, 2, tail, path);
    }
    // Skips the segment bytes that a whole_tail read holds: 998 - 800 = 198 in the example, so
    // kept points at file byte 200.
    const unsigned char* kept = buffer + (read_count - tail);
    // The kept bytes are already in memory, so writing them over the overlapping file region from
    // offset 2 never reads a byte it has just overwritten.
    if (::pwrite(fd, kept, tail, 2) != static_cast<ssize_t>(tail)) {
        Fail("write", path);
    }
    if (calls.flush && ::fdatasync(fd) != 0) {
        Fail("fdatasync", path);
    }
    // Cuts the file to the 2 start bytes plus the tail, 802 bytes in the example. This comes after
    // the write, so the old bytes stay until the new ones are in place.
    if (::ftruncate(fd, static_cast<off_t>(2 + tail)) != 0) {
        Fail("ftruncate", path);
    }
    ::close(fd);
}

}  // namespace velmora::bench
