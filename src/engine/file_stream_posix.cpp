#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "engine_error.h"
#include "file_stream.h"

namespace velmora {

namespace {

// Larger transfers are split so that one call never exceeds what read/write accept.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Opens with the given flags and takes an exclusive lock at once, so that a second opener
// (another program, or another handle of ours) is refused rather than kept waiting. Anything
// but a regular file (a FIFO, a device, a socket) is refused: reading one could wait for ever.
// O_NONBLOCK keeps the open itself from waiting on such a file (a serial line's carrier, a
// FIFO's writer) and has no effect on a regular one.
int OpenExclusive(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return -errno;
    }
    struct stat st {};
    const int refused = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (refused != 0) {
        ::close(fd);
        return -refused;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return -error;
    }
    return fd;
}

}  // namespace

FileStream::FileStream(const std::string& path, Mode mode) : path_(path), handle_(-1) {
    if (mode == Mode::OpenExisting) {
        const int fd = OpenExclusive(path, O_RDWR);
        if (fd < 0) {
            throw EngineError::CannotOpen(path, -fd);
        }
        handle_ = fd;
        return;
    }
    // Created without O_TRUNC: the file is emptied only once the lock is held, so a name that
    // reaches a file we hold open elsewhere is refused instead of being cut to nothing.
    const int fd = OpenExclusive(path, O_RDWR | O_CREAT);
    if (fd < 0) {
        throw EngineError::CannotCreate(path, -fd);
    }
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        throw EngineError::CannotCreate(path, error);
    }
    handle_ = fd;
}

FileStream::~FileStream() {
    Close();
}

void FileStream::Close() noexcept {
    if (handle_ >= 0) {
        ::close(Fd(handle_));  // also releases the lock
        handle_ = -1;
    }
}

std::int64_t FileStream::Size() {
    struct stat st {};
    if (::fstat(Fd(handle_), &st) != 0) {
        throw EngineError::System(errno);
    }
    return static_cast<std::int64_t>(st.st_size);
}

std::size_t FileStream::ReadSome(std::int64_t position, void* buffer, std::size_t count) {
    if (count > kMaxTransfer) {
        count = kMaxTransfer;
    }
    for (;;) {
        const ssize_t got = ::pread(Fd(handle_), buffer, count, static_cast<off_t>(position));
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
        const ssize_t put = ::pwrite(Fd(handle_), buffer, count, static_cast<off_t>(position));
        if (put >= 0) {
            return static_cast<std::size_t>(put);
        }
        if (errno != EINTR) {
            throw EngineError::System(errno);
        }
    }
}

void FileStream::Truncate(std::int64_t size) {
    int result;
    do {
        result = ::ftruncate(Fd(handle_), static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throw EngineError::System(errno);
    }
}

void FileStream::FlushData() {
    int result;
    do {
        result = ::fdatasync(Fd(handle_));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throw EngineError::System(errno);
    }
}

std::int64_t FileStream::RoomOnVolume() {
    constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
    struct statvfs st {};
    if (::fstatvfs(Fd(handle_), &st) != 0) {
        return kUnknown;
    }
    const std::uint64_t blocks = st.f_bavail;
    if (st.f_frsize != 0 && blocks > static_cast<std::uint64_t>(kUnknown) / st.f_frsize) {
        return kUnknown;
    }
    return static_cast<std::int64_t>(blocks * st.f_frsize);
}

void RemoveFileQuietly(const std::string& path) noexcept {
    ::unlink(path.c_str());
}

}  // namespace velmora
