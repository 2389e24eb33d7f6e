/*
 * Builds a folder of synthetic JPEG-shaped files for the benchmarks, puts them back between rounds
 * and checks what a strip left. The constructor assembles two byte images once, exif_ and plain_,
 * both padded to the same size, finds an unused folder and writes one image per photo as the mix
 * decides. Restore and CheckStripped compare or rewrite against those two images rather than
 * rereading anything, and the destructor removes the folder with all it holds.
 */
#include "photo_corpus.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench_options.h"

namespace velmora::bench {

namespace {

namespace fs = std::filesystem;

std::string Segment(unsigned char marker, const std::string& payload) {
    const std::size_t length = payload.size() + 2;  // the length field counts itself
    std::string segment("\xFF", 1);
    segment += static_cast<char>(marker);
    // The length goes big-endian into two bytes: a 100-byte payload gives 00 66.
    segment += static_cast<char>(length >> 8 & 0xFF);
    segment += static_cast<char>(length & 0xFF);
    return segment + payload;
}

// SOI, the given first segment, a quantisation table, filler and EOI: size bytes in all.
std::string Photo(const std::string& first, std::size_t size) {
    std::string bytes = "\xFF\xD8" + first + Segment(0xDB, std::string(65, '\x10'));
    // Filler is added until two bytes are left for EOI, so the photo comes out exactly size bytes;
    // a head already at size - 2 or longer gets no filler.
    for (std::size_t i = 0; bytes.size() + 2 < size; ++i) {
        // i * 7 % 255 stays within 0..254, so the filler never holds an FF byte that could read as
        // a marker.
        bytes += static_cast<char>(i * 7 % 255);
    }
    return bytes + "\xFF\xD9";
}

std::string ExifPayload(std::size_t size) {
    // The six header bytes count toward size and the rest is a repeating a-z run; a size under 6
    // still gives the six header bytes.
    std::string payload("Exif\0\0", 6);
    while (payload.size() < size) {
        payload += static_cast<char>('a' + payload.size() % 26);
    }
    return payload;
}

void WriteFrom(const std::string& path, const std::string& bytes, std::ios::openmode mode) {
    std::ofstream out(fs::u8path(path), std::ios::binary | mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check lets a failure in the final flush show up in fail().
    out.close();
    Check(!out.fail(), "cannot write " + path);
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(fs::u8path(path), std::ios::binary);
    Check(in.is_open(), "cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

PhotoCorpus::PhotoCorpus(const std::string& parent, int count, std::size_t size,
                         std::size_t exif_payload, Mix mix)
    : exif_(Photo(Segment(0xE1, ExifPayload(exif_payload)), size)),
      plain_(Photo(Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14)), size)),
      exif_payload_(exif_payload),
      mix_(mix) {
    const fs::path base = parent.empty() ? fs::temp_directory_path() : fs::u8path(parent);
    const auto seed = std::chrono::steady_clock::now().time_since_epoch().count();
    // The search starts at a clock-derived number below 1,000,000 and counts up until
    // create_directory makes a new folder; an existing folder returns false with no error and
    // moves on, while any other error fails the benchmark.
    for (long long n = seed % 1000000;; ++n) {
        const fs::path folder = base / ("velmora-bench-" + std::to_string(n));
        std::error_code error;
        if (fs::create_directory(folder, error)) {
            folder_ = folder.u8string();
            break;
        }
        Check(!error, "cannot make a folder in " + base.u8string() + ": " + error.message());
    }
    for (int i = 0; i < count; ++i) {
        char name[32];
        // With %06d, i = 42 gives 照片000042.jpg; the name is UTF-8 and u8path converts it for the
        // platform.
        std::snprintf(name, sizeof name, "照片%06d.jpg", i);
        paths_.push_back((fs::u8path(folder_) / fs::u8path(name)).u8string());
        // Opening with out alone truncates, so each file is written fresh.
        WriteFrom(paths_.back(), HasExif(static_cast<std::size_t>(i)) ? exif_ : plain_,
                  std::ios::out);
    }
}

PhotoCorpus::~PhotoCorpus() {
    std::error_code ignored;
    fs::remove_all(fs::u8path(folder_), ignored);
}

std::vector<std::string> PhotoCorpus::First(int count) const {
    // Upto clamps count, so asking for more photos than exist returns them all.
    return std::vector<std::string>(paths_.begin(),
                                    paths_.begin() + static_cast<long>(Upto(count)));
}

int PhotoCorpus::WithExif(int count) const {
    int with = 0;
    for (std::size_t i = 0; i < Upto(count); ++i) {
        with += HasExif(i) ? 1 : 0;
    }
    return with;
}

std::size_t PhotoCorpus::Upto(int count) const {
    // A negative count means all; 5 with 3 photos gives 3.
    return count < 0 ? paths_.size() : std::min(paths_.size(), static_cast<std::size_t>(count));
}

void PhotoCorpus::Restore(int count) const {
    for (std::size_t i = 0; i < Upto(count); ++i) {
        if (HasExif(i)) {
            // Opening with in and out does not truncate, so the write covers the file from offset
            // 0 and extends a shortened file back to its full size; photos without Exif are never
            // written.
            WriteFrom(paths_[i], exif_, std::ios::in | std::ios::out);
        }
    }
}

void PhotoCorpus::CheckStripped(int count) const {
    // The stripped image is SOI and everything from TailOffset on: with a 100-byte payload the
    // bytes [2, 106), that is marker, length and payload, are gone.
    const std::string stripped = exif_.substr(0, 2) + exif_.substr(TailOffset());
    for (std::size_t i = 0; i < Upto(count); ++i) {
        // Each file is read whole and compared byte for byte; a photo without Exif must still
        // equal plain_.
        Check(ReadWhole(paths_[i]) == (HasExif(i) ? stripped : plain_),
              paths_[i] + (HasExif(i) ? " does not hold its bytes less the Exif segment"
                                      : " has changed, though it carries no Exif"));
    }
}

}  // namespace velmora::bench
