#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "engine_error.h"
#include "file_stream.h"

namespace velmora::engine {

namespace {

// File system types as fstatfs reports them. Some are missing from older kernel headers.
constexpr unsigned long kBtrfs = 0x9123683E;
constexpr unsigned long kZfs = 0x2FC12FC1;
constexpr unsigned long kBcachefs = 0xCA451A4E;
constexpr unsigned long kNilfs = 0x3434;
constexpr unsigned long kNfs = 0x6969;
constexpr unsigned long kSmb = 0x517B;
constexpr unsigned long kCifs = 0xFF534D42;
constexpr unsigned long kSmb2 = 0xFE534D42;

// The file system type of the volume fd lies on, or 0 when it cannot be read.
unsigned long VolumeType(int fd) {
    struct statfs st {};
    return ::fstatfs(fd, &st) == 0 ? static_cast<unsigned long>(st.f_type) & 0xFFFFFFFFu : 0;
}

// Whether the volume writes every change to new blocks, so that even an overwrite takes room.
bool CopyOnWrite(unsigned long type) {
    return type == kBtrfs || type == kZfs || type == kBcachefs || type == kNilfs;
}

// Whether the client's file system passes leases to a server, which may refuse one with EAGAIN
// for its own reasons (no delegation, no oplock) although nobody else has the file open.
bool LeaseAskedOfAServer(unsigned long type) {
    return type == kNfs || type == kSmb || type == kCifs || type == kSmb2;
}

// Makes sure nobody else has the file open while we do. A write lease is granted only while no
// other open file description of the file exists, in any process (ours too), and while it is
// held another open waits until we close the file (one with O_NONBLOCK is refused). Returns 0
// when the file is ours alone, or the error to refuse it with.
//
// Another opener breaks the lease, and the kernel signals the lease's owner: SIGIO unless
// F_SETSIG names another signal, and SIGIO's default action ends the process. No signal
// disposition is ours to change (the front end and its libraries own them), so the signal is
// set to SIGURG, whose default action is to ignore it (it tells of urgent data on a descriptor,
// which handlers of it must check for anyway), and once the lease is held the file gets no
// owner, so that a break signals nobody at all. The lease goes with the close.
//
// Where no lease can be had (a file of another user, a file system without leases, a network
// file system whose server declines) an exclusive flock keeps out programs that lock.
int KeepOthersOut(int fd) {
    if (::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        ::fcntl(fd, F_SETOWN, 0);
        return 0;
    }
    if (errno == EAGAIN && !LeaseAskedOfAServer(VolumeType(fd))) {
        return EAGAIN;  // open elsewhere
    }
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

// Opens with the given flags and keeps everybody else out at once, so that a second opener
// (another program, or another handle of ours) is refused or waits, and a file that is open
// elsewhere is refused. Anything but a regular file (a FIFO, a device, a socket) is refused:
// reading one could wait for ever. O_NONBLOCK keeps the open itself from waiting on such a file
// (a serial line's carrier, a FIFO's writer) or on another program's lease, and has no effect
// on a regular file's reads and writes.
int OpenExclusive(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return -errno;
    }
    struct stat st {};
    int refused = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (refused == 0) {
        refused = KeepOthersOut(fd);
    }
    if (refused != 0) {
        ::close(fd);
        return -refused;
    }
    return fd;
}

// Whether any byte of the count bytes at offset lies in an extent that is shared with another
// file (a reflinked copy, a snapshot) or stored encoded (compressed), or in a hole: writing
// over those takes new blocks. False when the file system keeps no such map (tmpfs).
bool RegionNeedsNewBlocks(int fd, std::uint64_t offset, std::uint64_t count) {
    constexpr unsigned kExtents = 16;
    alignas(struct fiemap) unsigned char
        storage[sizeof(struct fiemap) + kExtents * sizeof(struct fiemap_extent)];
    auto* map = reinterpret_cast<struct fiemap*>(storage);
    const std::uint64_t end = offset + count;
    std::uint64_t at = offset;  // the bytes before it are known to lie in plain extents
    while (at < end) {
        std::memset(storage, 0, sizeof storage);
        map->fm_start = at;
        map->fm_length = end - at;
        map->fm_extent_count = kExtents;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0) {
            return false;
        }
        if (map->fm_mapped_extents == 0) {
            return true;  // a hole up to the end
        }
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& extent = map->fm_extents[i];
            if (extent.fe_logical > at ||
                (extent.fe_flags & (FIEMAP_EXTENT_SHARED | FIEMAP_EXTENT_ENCODED)) != 0) {
                return true;
            }
            at = std::max<std::uint64_t>(at, extent.fe_logical + extent.fe_length);
            if (at >= end) {
                return false;
            }
            if ((extent.fe_flags & FIEMAP_EXTENT_LAST) != 0) {
                return true;  // the file's blocks end before the region does
            }
        }
    }
    return false;
}

}  // namespace

struct FileStream::SystemFile {
    int fd = -1;
};

FileStream::FileStream(const std::string& path, Mode mode)
    : path_(path), file_(std::make_unique<SystemFile>()) {
    if (mode == Mode::OpenExisting) {
        const int fd = OpenExclusive(path, O_RDWR);
        if (fd < 0) {
            throw EngineError::CannotOpen(path, -fd);
        }
        file_->fd = fd;
        return;
    }
    const int fd = OpenExclusive(path, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0) {
        throw EngineError::CannotCreate(path, -fd);
    }
    file_->fd = fd;
}

FileStream::~FileStream() {
    Close();
}

void FileStream::Close() noexcept {
    if (file_->fd >= 0) {
        ::close(file_->fd);  // also gives up the lease or the lock
        file_->fd = -1;
    }
}

std::int64_t FileStream::Size() {
    struct stat st {};
    if (::fstat(file_->fd, &st) != 0) {
        throw EngineError::System(errno);
    }
    return static_cast<std::int64_t>(st.st_size);
}

std::size_t FileStream::ReadSome(std::int64_t position, void* buffer, std::size_t count) {
    if (count > kMaxTransfer) {
        count = kMaxTransfer;
    }
    for (;;) {
        const ssize_t got = ::pread(file_->fd, buffer, count, static_cast<off_t>(position));
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw EngineError::System(errno);
        }
    }
}

std::size_t FileStream::WriteSome(std::int64_t position, const void* buffer, std::size_t count) {
    if (count > kMaxTransfer) {
        count = kMaxTransfer;
    }
    for (;;) {
        const ssize_t put = ::pwrite(file_->fd, buffer, count, static_cast<off_t>(position));
        if (put >= 0) {
            return static_cast<std::size_t>(put);
        }
        if (errno != EINTR) {
            throw EngineError::System(errno);
        }
    }
}

bool FileStream::FailedWriteMayHaveWritten() const {
    // A pwrite that wrote anything reports it; it fails only having written nothing.
    return false;
}

void FileStream::SetSize(std::int64_t size) {
    int result;
    do {
        result = ::ftruncate(file_->fd, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throw EngineError::System(errno);
    }
    position_ = std::min(position_, size);
}

void FileStream::Flush() {
    int result;
    do {
        result = ::fdatasync(file_->fd);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throw EngineError::System(errno);
    }
}

std::int64_t FileStream::FreeRoom() {
    constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
    struct statvfs st {};
    if (::fstatvfs(file_->fd, &st) != 0) {
        return kUnknown;
    }
    const std::uint64_t blocks = st.f_bavail;
    if (st.f_frsize != 0 && blocks > static_cast<std::uint64_t>(kUnknown) / st.f_frsize) {
        return kUnknown;
    }
    return static_cast<std::int64_t>(blocks * st.f_frsize);
}

bool FileStream::OverwriteTakesRoom(std::int64_t offset, std::int64_t count) {
    if (count <= 0) {
        return false;
    }
    return CopyOnWrite(VolumeType(file_->fd)) ||
           RegionNeedsNewBlocks(file_->fd, static_cast<std::uint64_t>(offset),
                                static_cast<std::uint64_t>(count));
}

void RemoveFileQuietly(const std::string& path) noexcept {
    ::unlink(path.c_str());
}

std::string LinkTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;  // a link that leads nowhere is replaced itself
    }
    std::string target(resolved);
    std::free(resolved);
    return target;
}

bool CanReplaceOpenFile() {
    return true;
}

int MoveFileOver(const std::string& from, const std::string& to) noexcept {
    struct stat replaced {};
    if (::stat(to.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
        ::chmod(from.c_str(), replaced.st_mode & 0777) != 0) {
        return errno;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace velmora::engine
