/*
 * Performs the Win32 calls that a probe and an in-place strip need under the engine's safety
 * rules, and nothing else, as the floor the engine is timed against. Open and AskRoom are shared
 * by both. Each call's result goes to Check through Call, together with the last error code.
 * FloorStrip keeps one buffer in a static vector for the whole run, so only strips that meet a
 * larger tail than any before pay for growing it.
 */
#include <windows.h>

#include <string>
#include <vector>

#include "bench_options.h"
#include "engine/overwrite_room.h"
#include "engine/wide_path.h"
#include "floor.h"

namespace velmora::bench {

using namespace engine;

namespace {

void Call(bool ok, const char* call, const std::string& path) {
    // GetLastError is read while the message is built, so it reports the code the failing call
    // left behind.
    Check(ok, std::string("the floor's ") + call + " failed on " + path + " (error " +
                  std::to_string(::GetLastError()) + ")");
}

HANDLE Open(const std::string& path) {
    // The path in UTF-16 as the engine makes it: a program that holds UTF-8 must.
    HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Share mode 0 above lets no other handle open the file while this one is held.
    Call(file != INVALID_HANDLE_VALUE, "CreateFileW", path);
    // Refuses anything that is not a disk file, such as a pipe or a device.
    Call(::GetFileType(file) == FILE_TYPE_DISK, "GetFileType", path);
    return file;
}

bool Read(HANDLE file, void* buffer, std::size_t count) {
    DWORD got = 0;
    return ::ReadFile(file, buffer, static_cast<DWORD>(count), &got, nullptr) && got == count;
}

bool MoveTo(HANDLE file, std::size_t offset) {
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, to, nullptr, FILE_BEGIN) != 0;
}

// The room rule: the file's attributes and its volume's file system name, and the free room of
// the file's folder only where they say an overwrite takes new room.
void AskRoom(HANDLE file, const std::string& path, std::size_t needed) {
    BY_HANDLE_FILE_INFORMATION info{};
    Call(::GetFileInformationByHandle(file, &info) != 0, "GetFileInformationByHandle", path);
    wchar_t name[MAX_PATH + 1] = {};
    Call(::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, nullptr, name,
                                         MAX_PATH + 1) != 0,
         "GetVolumeInformationByHandleW", path);
    // Returns without asking for free room unless the file system name and the attributes say that
    // an overwrite takes new room.
    if (!OverwriteTakesRoomOn(name, info.dwFileAttributes)) {
        return;
    }
    std::wstring folder = WidePath(path);
    // Keeps the folder with its last backslash, so C:\photos\a.jpg becomes C:\photos\. With no
    // backslash, npos + 1 wraps to 0 and the whole string is erased.
    folder.erase(folder.find_last_of(L'\\') + 1);
    ULARGE_INTEGER available{};
    // Also counts as a failure when the free room for the caller is below needed, the tail's byte
    // count.
    Call(::GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr) &&
             available.QuadPart >= needed,
         "GetDiskFreeSpaceExW", path);
}

}  // namespace

bool FloorProbe(const std::string& path) {
    HANDLE file = Open(path);
    unsigned char head[10];
    const bool got = Read(file, head, sizeof head);
    ::CloseHandle(file);
    return got;
}

void FloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset) {
    static std::vector<unsigned char> buffer;
    HANDLE file = Open(path);
    unsigned char head[10];
    Call(Read(file, head, sizeof head), "head ReadFile", path);
    LARGE_INTEGER file_size{};
    Call(::GetFileSizeEx(file, &file_size) && static_cast<std::size_t>(file_size.QuadPart) == size,
         "GetFileSizeEx", path);
    const std::size_t tail = size - tail_offset;
    // The buffer only grows; a smaller tail reuses the larger buffer.
    if (buffer.size() < tail) {
        buffer.resize(tail);
    }
    // Reads the kept bytes, from tail_offset to the end of the file.
    Call(MoveTo(file, tail_offset) && Read(file, buffer.data(), tail), "tail ReadFile", path);
    AskRoom(file, path, tail);
    DWORD put = 0;
    Call(MoveTo(file, 2) &&
             ::WriteFile(file, buffer.data(), static_cast<DWORD>(tail), &put, nullptr) &&
             put == tail,
         "WriteFile", path);
    // After the write, the file pointer sits at 2 + tail, so SetEndOfFile cuts the file there. The
    // flush comes after the shortening.
    Call(::SetEndOfFile(file) != 0, "SetEndOfFile", path);
    Call(::FlushFileBuffers(file) != 0, "FlushFileBuffers", path);
    ::CloseHandle(file);
}

}  // namespace velmora::bench
