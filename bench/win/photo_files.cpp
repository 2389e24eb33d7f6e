/*
 * Builds a temporary folder of tiny JPEG files for the benchmarks: the constructor names the paths
 * and Restore writes them, even-indexed files with an Exif segment right after the start marker
 * and odd-indexed ones with a JFIF segment. The destructor deletes the files and then the folder.
 */
#include "photo_files.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

#include "ui/win/wide_text.h"

namespace velmora::bench {

namespace {

std::string Segment(unsigned char marker, const std::string& payload) {
    // The two big-endian length bytes count themselves but not the marker: a 64-byte payload gives
    // 66, written as 0x00 0x42.
    const std::size_t length = payload.size() + 2;
    std::string segment = {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                           static_cast<char>(length & 0xFF)};
    return segment + payload;
}

// A JPEG head as a camera writes it, and a body that stands for the picture.
std::string Photo(bool exif) {
    const std::string soi = "\xFF\xD8";
    // Everything after the first segment is the same for both kinds of photo.
    const std::string body =
        Segment(0xDB, std::string(64, '\x10')) + std::string(100, 'x') + "\xFF\xD9";
    if (exif) {
        return soi + Segment(0xE1, std::string("Exif\0\0", 6) + std::string(94, 'e')) + body;
    }
    return soi + Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14)) + body;
}

void Write(const std::string& path, const std::string& bytes) {
    HANDLE file = ::CreateFileW(ui::win::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok =
        file != INVALID_HANDLE_VALUE &&
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
    if (!ok) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

PhotoFiles::PhotoFiles(int count) {
    wchar_t base[MAX_PATH + 1] = {};
    ::GetTempPathW(MAX_PATH + 1, base);
    // The process id and the count in the name keep simultaneous runs, and folders of different
    // sizes, apart.
    folder_ = ui::win::Narrow(std::wstring(base)) + "velmora-bench-" +
              std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(count);
    ::CreateDirectoryW(ui::win::Widen(folder_).c_str(), nullptr);
    for (int i = 0; i < count; ++i) {
        char name[32];
        // A six-digit zero-padded index: i = 7 gives \照片000007.jpg.
        std::snprintf(name, sizeof name, "\\照片%06d.jpg", i);
        paths_.push_back(folder_ + name);
        // Counts the even indices, which are the files Restore writes with Exif: 5 files give 3.
        with_exif_ += i % 2 == 0 ? 1 : 0;
    }
    Restore();
}

void PhotoFiles::Restore() {
    const std::string with = Photo(true);
    const std::string without = Photo(false);
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        Write(paths_[i], i % 2 == 0 ? with : without);
    }
}

PhotoFiles::~PhotoFiles() {
    for (const std::string& path : paths_) {
        ::DeleteFileW(ui::win::Widen(path).c_str());
    }
    ::RemoveDirectoryW(ui::win::Widen(folder_).c_str());
}

}  // namespace velmora::bench
