/*
 * Makes a temporary folder of small test photos for the form benchmarks and puts the stripped ones
 * back between rounds. The constructor builds three contents with the same layout. It writes the
 * Exif content to the photos that HasExif picks and the JFIF content to the rest, and keeps the
 * Exif content for Restore. Fail is used throughout and stops the program with its name and a
 * message.
 */
#include "photo_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "bench_files.h"

namespace velmora::bench {

namespace {

std::string Segment(unsigned char marker, const std::string& payload) {
    // The length counts its own two bytes. The Exif payload of 70 gives 72, written big-endian as
    // 00 48, and a segment of 74 bytes.
    const std::size_t length = payload.size() + 2;
    std::string segment("\xFF", 1);
    segment += static_cast<char>(marker);
    segment += static_cast<char>(length >> 8 & 0xFF);
    segment += static_cast<char>(length & 0xFF);
    return segment + payload;
}

// A quantisation table, filler and the end-of-image marker, up to size bytes.
std::string Body(std::size_t size) {
    std::string body = Segment(0xDB, std::string(65, '\x10'));
    // The filler values are i times 7 modulo 255, never 0xFF. The loop leaves two bytes for FF D9,
    // so the body is exactly size bytes whenever size is at least 71.
    for (std::size_t i = 0; body.size() + 2 < size; ++i) {
        body += static_cast<char>(i * 7 % 255);
    }
    return body + "\xFF\xD9";
}

void WriteWhole(const std::string& path, const std::string& bytes, int flags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
    if (fd < 0) {
        Fail("cannot open " + path);
    }
    if (!velmora::bench::WriteAllAt(fd, bytes)) {
        Fail("cannot write " + path);
    }
    ::close(fd);
}

}  // namespace

void Fail(const std::string& what) {
    // Shared by bench_form and bench_qt: the message names the program that failed.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    std::abort();
}

PhotoFolder::PhotoFolder(const std::string& parent, int count, std::size_t size) {
    std::string pattern =
        (parent.empty() ? std::filesystem::temp_directory_path().string() : parent) +
        "/velmora-bench-form-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot make a folder like " + pattern);
    }
    path_ = pattern;

    const std::string soi("\xFF\xD8", 2);
    const std::string exif_segment =
        Segment(0xE1, std::string("Exif\0\0", 6) + std::string(64, 'x'));
    const std::string jfif_segment =
        Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    exif_ = soi + exif_segment + Body(size - soi.size() - exif_segment.size());
    // plain_ is shorter by the Exif segment. With size 200 it has 126 bytes, the size a stripped
    // Exif photo should have.
    plain_ = soi + Body(size - soi.size() - exif_segment.size());
    jfif_ = soi + jfif_segment + Body(size - soi.size() - jfif_segment.size());

    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "/p%06d.jpg", i);
        photos_.push_back(path_ + name);
        WriteWhole(photos_.back(), HasExif(static_cast<std::size_t>(i)) ? exif_ : jfif_,
                   O_CREAT | O_TRUNC);
    }
}

PhotoFolder::~PhotoFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void PhotoFolder::Restore(int count) const {
    for (int i = 0; i < count; i += 2) {
        // Flags 0 mean no O_TRUNC: the full Exif content is written over a stripped file from its
        // start, which grows it back to full size.
        WriteWhole(photos_[static_cast<std::size_t>(i)], exif_, 0);
    }
}

std::size_t PhotoFolder::FileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        Fail("cannot stat " + path);
    }
    return static_cast<std::size_t>(st.st_size);
}

}  // namespace velmora::bench
