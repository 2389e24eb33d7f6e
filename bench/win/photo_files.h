#pragma once

#include <string>
#include <vector>

namespace velmora::bench {

// A temporary folder of small photos, every other one carrying an Exif segment first, removed
// with the object.
class PhotoFiles {
  public:
    explicit PhotoFiles(int count);
    ~PhotoFiles();
    PhotoFiles(const PhotoFiles&) = delete;
    PhotoFiles& operator=(const PhotoFiles&) = delete;

    const std::vector<std::string>& Paths() const { return paths_; }
    // Writes every photo again as it was made, Exif segments included.
    void Restore();
    int WithExif() const { return with_exif_; }

  private:
    std::string folder_;
    std::vector<std::string> paths_;
    int with_exif_ = 0;
};

}  // namespace velmora::bench
