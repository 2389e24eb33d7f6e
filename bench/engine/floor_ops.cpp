#include "floor_ops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

namespace {

[[noreturn]] void Fail(const char* call, const std::string& path) {
    std::fprintf(stderr, "bench_engine: floor %s failed on %s\n", call, path.c_str());
    std::abort();
}

int Open(const std::string& path, const FloorCalls& calls) {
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
    if (calls.lock && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        Fail("flock", path);
    }
    return fd;
}

bool ReadHead(int fd, const FloorCalls& calls) {
    unsigned char head[10];
    if (!calls.field_reads) {
        return ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head);
    }
    return ::pread(fd, head, 2, 0) == 2 && ::pread(fd, head + 2, 2, 2) == 2 &&
           ::pread(fd, head + 4, 2, 4) == 2 && ::pread(fd, head + 6, 4, 6) == 4;
}

}  // namespace

bool FloorProbe(const std::string& path, const FloorCalls& calls) {
    const int fd = Open(path, calls);
    const bool got = ReadHead(fd, calls);
    ::close(fd);
    return got;
}

void FloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset,
                const FloorCalls& calls) {
    const int fd = Open(path, calls);
    if ((calls.head_read || calls.field_reads) && !ReadHead(fd, calls)) {
        Fail("head read", path);
    }
    if (calls.size) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != size) {
            Fail("fstat", path);
        }
    }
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
    const unsigned char* kept = buffer + (read_count - tail);
    if (::pwrite(fd, kept, tail, 2) != static_cast<ssize_t>(tail)) {
        Fail("write", path);
    }
    if (calls.flush && ::fdatasync(fd) != 0) {
        Fail("fdatasync", path);
    }
    if (::ftruncate(fd, static_cast<off_t>(2 + tail)) != 0) {
        Fail("ftruncate", path);
    }
    ::close(fd);
}

}  // namespace velmora::bench
