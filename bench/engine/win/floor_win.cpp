/*
 * Replays, with plain Win32 calls, what a program must do to examine or strip one photo, plus the
 * extra calls that WinFloorCalls switches on so that each can be priced. WinFloorProbe opens the
 * file, reads its ten-byte head and closes it. WinFloorStrip also checks the size, reads the bytes
 * behind the segment, writes them at offset 2 and cuts the file there. Without overlapped, every
 * read and write goes to the file pointer, so the moves and reads must run in the order shown. Any
 * failed step prints the call and the last error, then aborts.
 */
#include "floor_win.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "engine/wide_path.h"

namespace velmora::bench {

namespace {

// Does not return. The run stops at the first failed call and reports the call name, the path and
// the last Win32 error.
[[noreturn]] void Fail(const char* call, const std::string& path) {
    std::fprintf(stderr, "bench_engine: floor %s failed on %s (error %lu)\n", call, path.c_str(),
                 ::GetLastError());
    std::abort();
}

HANDLE Open(const std::string& path, const WinFloorCalls& calls) {
    // The path in UTF-16 as the engine makes it: a program that holds UTF-8 must.
    HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Share mode 0 keeps every other opener out while the handle is held. OPEN_EXISTING makes a
    // missing photo fail here instead of creating an empty one.
    if (file == INVALID_HANDLE_VALUE) {
        Fail("CreateFileW", path);
    }
    // With safety on, anything that is not a disk file, such as a device name, is refused before
    // the first read.
    if (calls.safety && ::GetFileType(file) != FILE_TYPE_DISK) {
        Fail("GetFileType", path);
    }
    return file;
}

// The free room on the photo's volume, asked as the engine asks it: the folder by full path.
void CheckRoom(const std::string& path, std::size_t needed) {
    wchar_t full[MAX_PATH * 2];
    wchar_t* name = nullptr;
    const DWORD length = ::GetFullPathNameW(WidePath(path).c_str(), MAX_PATH * 2, full, &name);
    // A zero length means failure. A length at or above the buffer means the path did not fit. A
    // null name means the path has no file part to cut off.
    if (length == 0 || length >= MAX_PATH * 2 || name == nullptr) {
        Fail("GetFullPathNameW", path);
    }
    *name = L'\0';
    // Cutting off the file name leaves the folder with its trailing separator, and that is what
    // GetDiskFreeSpaceExW gets. Too little room aborts just like a failed call.
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExW(full, &available, nullptr, nullptr) || available.QuadPart < needed) {
        Fail("GetDiskFreeSpaceExW", path);
    }
}

// The engine's room rule: the volume's file system name, and the free room only on ReFS.
void CheckRoomOnReFs(HANDLE file, const std::string& path, std::size_t needed) {
    wchar_t name[MAX_PATH + 1] = {};
    if (!::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, nullptr, name,
                                         MAX_PATH + 1)) {
        Fail("GetVolumeInformationByHandleW", path);
    }
    // Only the exact name "ReFS" asks for the free room; every other file system skips that check.
    if (std::wcscmp(name, L"ReFS") == 0) {
        CheckRoom(path, needed);
    }
}

OVERLAPPED At(std::size_t offset) {
    OVERLAPPED overlapped{};
    // Splits the 64-bit offset into halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    overlapped.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    overlapped.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    return overlapped;
}

// Reads count bytes at offset: at the file pointer, or through an OVERLAPPED when asked.
bool ReadAt(HANDLE file, void* buffer, std::size_t count, std::size_t offset, bool overlapped) {
    DWORD got = 0;
    OVERLAPPED at = At(offset);
    // Without an OVERLAPPED the offset is ignored and the read starts at the file pointer. A short
    // read counts as failure.
    return ::ReadFile(file, buffer, static_cast<DWORD>(count), &got, overlapped ? &at : nullptr) &&
           got == count;
}

bool WriteAt(HANDLE file, const void* buffer, std::size_t count, std::size_t offset,
             bool overlapped) {
    DWORD put = 0;
    OVERLAPPED at = At(offset);
    return ::WriteFile(file, buffer, static_cast<DWORD>(count), &put, overlapped ? &at : nullptr) &&
           put == count;
}

bool MoveTo(HANDLE file, std::size_t offset) {
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, to, nullptr, FILE_BEGIN) != 0;
}

bool ReadHead(HANDLE file, const WinFloorCalls& calls) {
    unsigned char head[10];
    if (!calls.field_reads) {
        return ReadAt(file, head, sizeof head, 0, calls.overlapped);
    }
    // The four reads cover offsets 0, 2, 4 and 6. Without overlapped they depend on the pointer
    // still standing at 0 after the open and moving on by each read.
    return ReadAt(file, head, 2, 0, calls.overlapped) &&
           ReadAt(file, head + 2, 2, 2, calls.overlapped) &&
           ReadAt(file, head + 4, 2, 4, calls.overlapped) &&
           ReadAt(file, head + 6, 4, 6, calls.overlapped);
}

}  // namespace

bool WinFloorProbe(const std::string& path, const WinFloorCalls& calls) {
    HANDLE file = Open(path, calls);
    const bool got = ReadHead(file, calls);
    ::CloseHandle(file);
    return got;
}

void WinFloorStrip(const std::string& path, std::size_t size, std::size_t tail_offset,
                   const WinFloorCalls& calls) {
    HANDLE file = Open(path, calls);
    if (!ReadHead(file, calls)) {
        Fail("head ReadFile", path);
    }
    LARGE_INTEGER file_size{};
    if (!::GetFileSizeEx(file, &file_size) ||
        static_cast<std::size_t>(file_size.QuadPart) != size) {
        Fail("GetFileSizeEx", path);
    }
    // With size 200 and tail_offset 106, tail is 94. A fresh buffer reads 198 bytes from offset 2
    // and finds the tail at buffer + 104. Otherwise 94 bytes are read from offset 106 and the tail
    // is at buffer + 0.
    const std::size_t tail = size - tail_offset;
    // The old calls read the segment with the tail, into a buffer of their own.
    const std::size_t read_from = calls.fresh_buffer ? 2 : tail_offset;
    const std::size_t read_count = size - read_from;
    const FloorBuffer floor_buffer(read_count, calls.fresh_buffer);
    unsigned char* const buffer = floor_buffer.Data();
    if (buffer == nullptr) {
        Fail("buffer", path);
    }
    // The head reads left the pointer at 10, so it has to move to read_from first.
    if (!calls.overlapped && !MoveTo(file, read_from)) {
        Fail("SetFilePointerEx", path);
    }
    if (!ReadAt(file, buffer, read_count, read_from, calls.overlapped)) {
        Fail("tail ReadFile", path);
    }
    if (calls.safety) {
        CheckRoomOnReFs(file, path, tail);
    }
    if (calls.room_by_path) {
        CheckRoom(path, tail);
    }
    // Only the first two bytes are kept, so the tail is written starting at offset 2.
    if (!calls.overlapped && !MoveTo(file, 2)) {
        Fail("SetFilePointerEx", path);
    }
    if (!WriteAt(file, buffer + (read_count - tail), tail, 2, calls.overlapped)) {
        Fail("WriteFile", path);
    }
    // After the write the pointer stands at the new end; the old calls moved it there anyway.
    if (calls.overlapped && !MoveTo(file, 2 + tail)) {
        Fail("SetFilePointerEx", path);
    }
    if (calls.safety && !::FlushFileBuffers(file)) {
        Fail("FlushFileBuffers", path);
    }
    // SetEndOfFile cuts the file at the pointer, which stands at 2 + tail (96 in the example
    // above). The photo then ends right after the copied tail.
    if (!::SetEndOfFile(file)) {
        Fail("SetEndOfFile", path);
    }
    ::CloseHandle(file);
}

}  // namespace velmora::bench
