/*
 * Builds the test photos and the folder they live in. PhotoPiece computes any byte range of the
 * synthetic photo from positions alone, so ExifPhotoBytes and WriteExifPhoto give the same bytes
 * whether built whole or in 64 KiB pieces. BenchDir owns a unique temporary folder and removes it
 * on destruction. PhotoSet writes one content into count files, puts them back with Restore, and
 * compares them with the stripped result in CheckStripped. SyncFileSystem flushes the file system
 * that holds a path.
 */
#include "photo_corpus.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "bench_files.h"
#include "sample_table.h"

namespace velmora::bench {

namespace {

// Reads the whole file with plain reads until EOF, for CheckStripped's comparison.
std::string ReadAll(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot read " + path);
    }
    std::string bytes;
    char buffer[1 << 16];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// Bytes [offset, offset + count) of the photo that ExifPhotoBytes describes.
std::string PhotoPiece(std::size_t size, std::size_t exif_payload, std::size_t offset,
                       std::size_t count) {
    // Example: a 12 KiB payload is 12288 bytes, so length is 12290, stored high byte first as 0x30
    // 0x02.
    const std::size_t length = exif_payload + 2;  // the length field counts itself
    std::string head("\xFF\xD8\xFF\xE1", 4);
    head += static_cast<char>(length >> 8 & 0xFF);
    head += static_cast<char>(length & 0xFF);
    // These 6 bytes are the first 6 of the payload, and head ends at 12 bytes.
    head.append("Exif\0\0", 6);
    // Bytes 0-1 are the start, 2-3 the marker and 4-5 the length, so the segment's payload runs
    // from 6 to 6 + payload.
    const std::size_t body = 6 + exif_payload;  // where the quantisation table starts
    std::string table("\xFF\xDB\x00\x43", 4);
    // A marker, its length field of 0x43 = 67, and 65 bytes of 0x10: 69 bytes in all.
    table.append(65, '\x10');

    std::string piece;
    piece.reserve(count);
    // Each byte depends only on i, so a range gives the same bytes as the same slice of the whole.
    // The i < size bound trims the last piece.
    for (std::size_t i = offset; i < offset + count && i < size; ++i) {
        // The last two bytes, size - 2 and size - 1, are FF and D9 whatever region they would
        // otherwise fall in.
        if (i + 2 >= size) {
            piece += i + 2 == size ? '\xFF' : '\xD9';
        } else if (i < head.size()) {
            piece += head[i];
        } else if (i < body) {
            piece += static_cast<char>('a' + (i - 6) % 26);
        } else if (i < body + table.size()) {
            piece += table[i - body];
        } else {
            // x * 7 % 255 lies in 0..254, so the filler never holds a 0xFF byte.
            piece += static_cast<char>((i - body - table.size()) * 7 % 255);
        }
    }
    return piece;
}

}  // namespace

std::string ExifPhotoBytes(std::size_t size, std::size_t exif_payload) {
    return PhotoPiece(size, exif_payload, 0, size);
}

void WriteExifPhoto(const std::string& path, std::size_t size, std::size_t exif_payload) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("cannot create " + path);
    }
    constexpr std::size_t kPiece = 64 * 1024;
    // The last piece may be short, since PhotoPiece stops at size.
    for (std::size_t offset = 0; offset < size; offset += kPiece) {
        const std::string piece = PhotoPiece(size, exif_payload, offset, kPiece);
        if (::pwrite(fd, piece.data(), piece.size(), static_cast<off_t>(offset)) !=
            static_cast<ssize_t>(piece.size())) {
            Fail("cannot write " + path);
        }
    }
    ::close(fd);
}

BenchDir::BenchDir(const std::string& parent) {
    std::string pattern =
        (parent.empty() ? std::filesystem::temp_directory_path().string() : parent) +
        "/velmora-bench-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the name of the folder it made.
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot make a folder like " + pattern);
    }
    path_ = pattern;
}

BenchDir::~BenchDir() {
    std::error_code ignored;
    // The error_code form does not throw, so a failed removal cannot escape the destructor.
    std::filesystem::remove_all(path_, ignored);
}

PhotoSet::PhotoSet(const std::string& dir, const std::string& stem, int count, std::size_t size,
                   std::size_t exif_payload)
    : bytes_(ExifPhotoBytes(size, exif_payload)), exif_payload_(exif_payload) {
    for (int i = 0; i < count; ++i) {
        paths_.push_back(dir + "/" + stem + "-" + std::to_string(i) + ".jpg");
    }
    for (const auto& path : paths_) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            Fail("cannot create " + path);
        }
        if (!velmora::bench::WriteAllAt(fd, bytes_)) {
            Fail("cannot write " + path);
        }
        ::close(fd);
    }
}

void PhotoSet::Restore() const {
    for (const auto& path : paths_) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            Fail("cannot open " + path);
        }
        // Writes the full original bytes, which also regrows a file that the strip shortened.
        if (!velmora::bench::WriteAllAt(fd, bytes_)) {
            Fail("cannot write " + path);
        }
        ::close(fd);
    }
}

void PhotoSet::CheckStripped() const {
    // Example: a payload of 12288 makes TailOffset 12294, so a 102400-byte photo should become 2 +
    // 90106 = 90108 bytes.
    const std::string expected = bytes_.substr(0, 2) + bytes_.substr(TailOffset());
    for (const auto& path : paths_) {
        if (ReadAll(path) != expected) {
            Fail(path + " does not hold the stripped photo");
        }
    }
}

void SyncFileSystem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A path that cannot be opened leaves nothing synced and nothing reported.
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

}  // namespace velmora::bench
