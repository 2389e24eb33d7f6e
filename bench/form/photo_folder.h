#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::bench {

// A fresh folder of small photos, removed with its files on destruction. Photo i is named
// p<i, six digits>.jpg; the even ones carry an Exif segment first, the odd ones a JFIF
// segment and none.
class PhotoFolder {
  public:
    PhotoFolder(const std::string& parent, int count, std::size_t size);
    ~PhotoFolder();
    PhotoFolder(const PhotoFolder&) = delete;
    PhotoFolder& operator=(const PhotoFolder&) = delete;

    const std::string& Path() const { return path_; }
    const std::vector<std::string>& Photos() const { return photos_; }
    // The paths of the first count photos.
    std::vector<std::string> First(int count) const {
        return std::vector<std::string>(photos_.begin(), photos_.begin() + count);
    }
    static bool HasExif(std::size_t index) { return index % 2 == 0; }
    // How many bytes stripping takes out of a photo with Exif.
    std::size_t SegmentSize() const { return exif_.size() - plain_.size(); }
    std::size_t PhotoSize() const { return exif_.size(); }

    // Writes the Exif photos' original bytes back over the first count photos.
    void Restore(int count) const;
    // The size of a photo on disk.
    static std::size_t FileSize(const std::string& path);

  private:
    std::string path_;
    std::vector<std::string> photos_;
    std::string exif_;   // bytes of a photo with Exif
    std::string plain_;  // the same photo stripped
    std::string jfif_;   // bytes of a photo without Exif
};

// Stops the benchmark with a message when a result is not what it must be.
[[noreturn]] void Fail(const std::string& what);

}  // namespace velmora::bench
