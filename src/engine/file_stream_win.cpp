#include <windows.h>

#include <limits>

#include "engine_error.h"
#include "file_stream.h"

namespace velmora {

namespace {

// Larger transfers are split so that one call never exceeds what ReadFile/WriteFile accept.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

OVERLAPPED At(std::int64_t position) {
    OVERLAPPED overlapped{};
    overlapped.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(position) & 0xFFFFFFFFu);
    overlapped.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(position) >> 32);
    return overlapped;
}

}  // namespace

FileStream::FileStream(const std::string& path, Mode mode)
    : path_(path), handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)) {
    // Share mode 0: nobody else may open the file while we hold it.
    const DWORD disposition = mode == Mode::OpenExisting ? OPEN_EXISTING : CREATE_ALWAYS;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    int error = 0;
    if (file == INVALID_HANDLE_VALUE) {
        error = static_cast<int>(::GetLastError());
    } else if (::GetFileType(file) != FILE_TYPE_DISK) {
        // A device name such as "com1.jpg" or "aux.jpg" opens the device itself, and a read of
        // a serial line never returns: only files on a disk are worked on.
        ::CloseHandle(file);
        error = ERROR_INVALID_NAME;
    }
    if (error != 0) {
        if (mode == Mode::OpenExisting) {
            throw EngineError::CannotOpen(path, error);
        }
        throw EngineError::CannotCreate(path, error);
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

FileStream::~FileStream() {
    Close();
}

void FileStream::Close() noexcept {
    if (Handle(handle_) != INVALID_HANDLE_VALUE) {
        ::CloseHandle(Handle(handle_));
        handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    }
}

std::int64_t FileStream::Size() {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(Handle(handle_), &size)) {
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
    return size.QuadPart;
}

std::size_t FileStream::ReadSome(std::int64_t position, void* buffer, std::size_t count) {
    if (count > kMaxTransfer) {
        count = kMaxTransfer;
    }
    OVERLAPPED overlapped = At(position);
    DWORD got = 0;
    if (!::ReadFile(Handle(handle_), buffer, static_cast<DWORD>(count), &got, &overlapped)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF) {
            return 0;
        }
        throw EngineError::System(static_cast<int>(error));
    }
    return got;
}

std::size_t FileStream::WriteSome(std::int64_t position, const void* buffer, std::size_t count) {
    if (count > kMaxTransfer) {
        count = kMaxTransfer;
    }
    OVERLAPPED overlapped = At(position);
    DWORD put = 0;
    if (!::WriteFile(Handle(handle_), buffer, static_cast<DWORD>(count), &put, &overlapped)) {
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
    return put;
}

void FileStream::Truncate(std::int64_t size) {
    LARGE_INTEGER to{};
    to.QuadPart = size;
    if (!::SetFilePointerEx(Handle(handle_), to, nullptr, FILE_BEGIN) ||
        !::SetEndOfFile(Handle(handle_))) {
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
}

void FileStream::FlushData() {
    if (!::FlushFileBuffers(Handle(handle_))) {
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
}

std::int64_t FileStream::RoomOnVolume() {
    constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
    // The folder of the file, found by the system so that a double-byte character whose second
    // byte is a backslash is not taken for a separator.
    char full[MAX_PATH * 2];
    char* name = nullptr;
    const DWORD length = ::GetFullPathNameA(path_.c_str(), sizeof full, full, &name);
    if (length == 0 || length >= sizeof full || name == nullptr) {
        return kUnknown;
    }
    *name = '\0';
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExA(full, &available, nullptr, nullptr)) {
        return kUnknown;
    }
    return available.QuadPart > static_cast<ULONGLONG>(kUnknown)
               ? kUnknown
               : static_cast<std::int64_t>(available.QuadPart);
}

void RemoveFileQuietly(const std::string& path) noexcept {
    ::DeleteFileA(path.c_str());
}

}  // namespace velmora
