#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::bench {

// A fresh folder of photos with the same content, removed with its files on destruction. Each
// photo is FF D8, an Exif APP1 segment of exif_payload bytes, filler and FF D9; size bytes in
// all. Nothing decodes it as a picture; the engine reads only the head.
class WinPhotoSet {
  public:
    WinPhotoSet(const std::string& parent, const std::string& stem, int count, std::size_t size,
                std::size_t exif_payload);
    ~WinPhotoSet();
    WinPhotoSet(const WinPhotoSet&) = delete;
    WinPhotoSet& operator=(const WinPhotoSet&) = delete;

    const std::string& Folder() const { return folder_; }
    const std::vector<std::string>& Paths() const { return paths_; }
    std::size_t Size() const { return bytes_.size(); }
    // Where the kept bytes behind the segment start: past SOI, marker, length and payload.
    std::size_t TailOffset() const { return 6 + exif_payload_; }

    // Writes the original bytes over every file from its start; aborts if one cannot be written.
    void Restore() const;
    // Aborts unless every file has the stripped size and the first holds the stripped bytes.
    void CheckStripped() const;

  private:
    std::string folder_;
    std::vector<std::string> paths_;
    std::string bytes_;
    std::size_t exif_payload_;
};

}  // namespace velmora::bench
