/*
 * Builds a folder of identical test photos for the Windows engine benchmarks and puts them back
 * between rounds. PhotoBytes makes the content once. The constructor creates a fresh folder and
 * writes every file with that content. Restore rewrites the files in place after a strip.
 * CheckStripped compares them with the first two bytes followed by the bytes from TailOffset. The
 * destructor deletes the files, then the folder.
 */
#include "win_photo_set.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "engine/wide_path.h"

namespace velmora::bench {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_engine: %s (error %lu)\n", what.c_str(), ::GetLastError());
    std::abort();
}

std::string PhotoBytes(std::size_t size, std::size_t exif_payload) {
    // With exif_payload 100 the length field is 102, stored big-endian as 00 66, and the segment
    // ends at offset 106.
    const std::size_t length = exif_payload + 2;  // the length field counts itself
    std::string bytes("\xFF\xD8\xFF\xE1", 4);
    bytes += static_cast<char>(length >> 8 & 0xFF);
    bytes += static_cast<char>(length & 0xFF);
    bytes.append("Exif\0\0", 6);
    // The payload includes the six bytes of "Exif\0\0", so the letter filler only tops it up to
    // exif_payload bytes.
    while (bytes.size() < 6 + exif_payload) {
        bytes += static_cast<char>('a' + bytes.size() % 26);
    }
    bytes.append("\xFF\xDB\x00\x43", 4);
    // The filler is the position times 7 modulo 255, which is never 0xFF, so no stray marker comes
    // before FF D9. With size 200 and payload 100 it fills offsets 110 to 197.
    while (bytes.size() + 2 < size) {
        bytes += static_cast<char>(bytes.size() * 7 % 255);
    }
    bytes.append("\xFF\xD9", 2);
    return bytes;
}

void WriteWhole(const std::string& path, const std::string& bytes, DWORD disposition) {
    HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Fail("cannot open " + path);
    }
    DWORD put = 0;
    if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) ||
        put != bytes.size()) {
        Fail("cannot write " + path);
    }
    ::CloseHandle(file);
}

std::string ReadWhole(const std::string& path) {
    HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Fail("cannot read " + path);
    }
    LARGE_INTEGER size{};
    ::GetFileSizeEx(file, &size);
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD got = 0;
    // An empty file skips ReadFile and comes back as an empty string.
    if (!bytes.empty() &&
        (!::ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) ||
         got != bytes.size())) {
        Fail("cannot read " + path);
    }
    ::CloseHandle(file);
    return bytes;
}

}  // namespace

WinPhotoSet::WinPhotoSet(const std::string& parent, const std::string& stem, int count,
                         std::size_t size, std::size_t exif_payload)
    : bytes_(PhotoBytes(size, exif_payload)), exif_payload_(exif_payload) {
    // Tries successive numbers from the tick count until a new folder is made. Only
    // ERROR_ALREADY_EXISTS moves on to the next number; any other error aborts.
    for (unsigned n = ::GetTickCount();; ++n) {
        folder_ = parent + "\\velmora-bench-" + stem + "-" + std::to_string(n);
        if (::CreateDirectoryW(WidePath(folder_).c_str(), nullptr)) {
            break;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) {
            Fail("cannot make " + folder_);
        }
    }
    for (int i = 0; i < count; ++i) {
        paths_.push_back(folder_ + "\\" + stem + "-" + std::to_string(i) + ".jpg");
        // CREATE_NEW fails on an existing file, so every photo is written new into the fresh
        // folder.
        WriteWhole(paths_.back(), bytes_, CREATE_NEW);
    }
}

WinPhotoSet::~WinPhotoSet() {
    for (const auto& path : paths_) {
        ::DeleteFileW(WidePath(path).c_str());
    }
    ::RemoveDirectoryW(WidePath(folder_).c_str());
}

void WinPhotoSet::Restore() const {
    // Over the old bytes from the start, without emptying the file first: on ext4 an emptied
    // file would start its writeback on close, under the next timed round.
    for (const auto& path : paths_) {
        // OPEN_EXISTING does not truncate. Writing the whole original length grows a stripped file
        // back to its full size.
        WriteWhole(path, bytes_, OPEN_EXISTING);
    }
}

void WinPhotoSet::CheckStripped() const {
    // Every file's size is checked through its attributes, but the bytes of only the first file
    // are read and compared.
    const std::string expected = bytes_.substr(0, 2) + bytes_.substr(TailOffset());
    for (const auto& path : paths_) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!::GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data) ||
            data.nFileSizeHigh != 0 || data.nFileSizeLow != expected.size()) {
            Fail(path + " does not have the stripped size");
        }
    }
    if (ReadWhole(paths_.front()) != expected) {
        Fail(paths_.front() + " does not hold the stripped bytes");
    }
}

}  // namespace velmora::bench
