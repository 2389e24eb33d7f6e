#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <limits>
#include <memory>
#include <string>

#include "engine_error.h"
#include "file_stream.h"
#include "overwrite_room.h"
#include "wide_path.h"

namespace velmora::engine {

namespace {

// Where the file pointer stands when a failed call left it unknown.
constexpr std::int64_t kPointerUnknown = -1;

// Moves the file pointer to position unless it stands there already. The handle is synchronous:
// an OVERLAPPED on every call would say where to read just as well, but Wine answers each such
// call with an extra request to its server, while moving the pointer costs no request at all
// and is needed only when the stream jumps.
void MovePointer(HANDLE file, std::int64_t& pointer, std::int64_t position) {
    if (pointer == position) {
        return;
    }
    LARGE_INTEGER to{};
    to.QuadPart = position;
    if (!::SetFilePointerEx(file, to, nullptr, FILE_BEGIN)) {
        pointer = kPointerUnknown;
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
    pointer = position;
}

}  // namespace

struct FileStream::SystemFile {
    HANDLE handle = INVALID_HANDLE_VALUE;
    // Where the handle's own file pointer stands, at which ReadFile and WriteFile work, or
    // kPointerUnknown.
    std::int64_t pointer = 0;
};

FileStream::FileStream(const std::string& path, Mode mode)
    : path_(path), file_(std::make_unique<SystemFile>()) {
    // Share mode 0: nobody else may open the file while we hold it.
    const DWORD disposition = mode == Mode::OpenExisting ? OPEN_EXISTING : CREATE_NEW;
    HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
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
    file_->handle = file;
}

FileStream::~FileStream() {
    Close();
}

void FileStream::Close() noexcept {
    if (file_->handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file_->handle);
        file_->handle = INVALID_HANDLE_VALUE;
    }
}

std::int64_t FileStream::Size() {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file_->handle, &size)) {
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
    return size.QuadPart;
}

std::size_t FileStream::ReadSome(std::int64_t position, void* buffer, std::size_t count) {
    if (count > kMaxTransfer) {
        count = kMaxTransfer;
    }
    MovePointer(file_->handle, file_->pointer, position);
    DWORD got = 0;
    if (!::ReadFile(file_->handle, buffer, static_cast<DWORD>(count), &got, nullptr)) {
        file_->pointer = kPointerUnknown;
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
    file_->pointer += got;
    return got;
}

std::size_t FileStream::WriteSome(std::int64_t position, const void* buffer, std::size_t count) {
    if (count > kMaxTransfer) {
        count = kMaxTransfer;
    }
    MovePointer(file_->handle, file_->pointer, position);
    DWORD put = 0;
    if (!::WriteFile(file_->handle, buffer, static_cast<DWORD>(count), &put, nullptr)) {
        file_->pointer = kPointerUnknown;
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
    file_->pointer += put;
    return put;
}

bool FileStream::FailedWriteMayHaveWritten() const {
    // A failing WriteFile reports no count: any part of its range may have been written.
    return true;
}

void FileStream::SetSize(std::int64_t size) {
    // The file ends where the pointer stands; after moving the tail down it usually stands
    // there already.
    MovePointer(file_->handle, file_->pointer, size);
    if (!::SetEndOfFile(file_->handle)) {
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
    position_ = std::min(position_, size);
}

void FileStream::Flush() {
    if (!::FlushFileBuffers(file_->handle)) {
        throw EngineError::System(static_cast<int>(::GetLastError()));
    }
}

std::int64_t FileStream::FreeRoom() {
    constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
    // The file's folder, in the same literal form the file was opened by.
    std::wstring folder = WidePath(path_);
    folder.erase(folder.find_last_of(L'\\') + 1);
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) {
        return kUnknown;
    }
    return available.QuadPart > static_cast<ULONGLONG>(kUnknown)
               ? kUnknown
               : static_cast<std::int64_t>(available.QuadPart);
}

bool FileStream::OverwriteTakesRoom(std::int64_t, std::int64_t count) {
    if (count <= 0) {
        return false;
    }
    // Both read from the open handle: the file's own attributes, and its volume's file system.
    BY_HANDLE_FILE_INFORMATION info{};
    wchar_t name[MAX_PATH + 1] = {};
    const DWORD attributes =
        ::GetFileInformationByHandle(file_->handle, &info) ? info.dwFileAttributes : 0;
    ::GetVolumeInformationByHandleW(file_->handle, nullptr, 0, nullptr, nullptr, nullptr, name,
                                    MAX_PATH + 1);
    return OverwriteTakesRoomOn(name, attributes);
}

void RemoveFileQuietly(const std::string& path) noexcept {
    ::DeleteFileW(WidePath(path).c_str());
}

std::string LinkTarget(const std::string& path) {
    return path;
}

bool CanReplaceOpenFile() {
    return false;  // a file held without sharing cannot be renamed over
}

int MoveFileOver(const std::string& from, const std::string& to) noexcept {
    try {
        const std::wstring source = WidePath(from);
        const std::wstring target = WidePath(to);
        if (source.empty() || target.empty()) {
            return ERROR_INVALID_NAME;
        }
        if (!::MoveFileExW(source.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return static_cast<int>(::GetLastError());
        }
        return 0;
    } catch (...) {  // no memory for the wide names
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

}  // namespace velmora::engine
