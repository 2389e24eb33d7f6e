#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::bench {

// The bytes of a photo whose Exif segment stands first: FF D8, an APP1 segment of
// exif_payload bytes ("Exif" 00 00 and filler), a quantisation table, filler, FF D9; size bytes
// in all. Nothing decodes it as a picture; the engine reads only the head.
std::string ExifPhotoBytes(std::size_t size, std::size_t exif_payload);

// Writes the same bytes to a new file a piece at a time, so that the caller's memory stays
// small (the memory child inherits the parent's resident set in its ru_maxrss).
void WriteExifPhoto(const std::string& path, std::size_t size, std::size_t exif_payload);

// A fresh folder under TMPDIR (or the given parent), removed with its files on destruction.
class BenchDir {
  public:
    explicit BenchDir(const std::string& parent);
    ~BenchDir();
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// A set of files with the same content: made once, and put back after every strip round by
// overwriting them from the start (no O_TRUNC, which on ext4 would start writeback on close).
class PhotoSet {
  public:
    PhotoSet(const std::string& dir, const std::string& stem, int count, std::size_t size,
             std::size_t exif_payload);

    const std::vector<std::string>& Paths() const { return paths_; }
    std::size_t Size() const { return bytes_.size(); }
    // Where the kept bytes behind the segment start: past SOI, marker, length and payload.
    std::size_t TailOffset() const { return 6 + exif_payload_; }

    // Writes the original bytes over every file; aborts if one cannot be written.
    void Restore() const;
    // Aborts unless every file holds the stripped bytes.
    void CheckStripped() const;

  private:
    std::vector<std::string> paths_;
    std::string bytes_;
    std::size_t exif_payload_;
};

// Writes back and waits for the dirty pages of the file system that holds path, so that no
// writeback of an earlier round runs under a timed one.
void SyncFileSystem(const std::string& path);

}  // namespace velmora::bench
