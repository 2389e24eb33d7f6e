#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::bench {

// The photos a benchmark works on: a fresh folder of count photos of size bytes each, named
// 照片000000.jpg on, removed with its files on destruction. A photo with Exif is FF D8, an APP1
// segment of exif_payload bytes ("Exif" 00 00 and filler), a quantisation table, filler and
// FF D9; one without has a JFIF APP0 segment in its place. Nothing decodes them as pictures:
// the program reads only the head. Paths are UTF-8 with the system's separator.
class PhotoCorpus {
  public:
    enum class Mix {
        AllExif,        // every photo carries Exif
        EveryOtherExif  // the even ones from the first carry Exif, the odd ones do not
    };

    // parent empty: the system's temporary folder.
    PhotoCorpus(const std::string& parent, int count, std::size_t size, std::size_t exif_payload,
                Mix mix);
    ~PhotoCorpus();
    PhotoCorpus(const PhotoCorpus&) = delete;
    PhotoCorpus& operator=(const PhotoCorpus&) = delete;

    const std::string& Folder() const { return folder_; }
    const std::vector<std::string>& Paths() const { return paths_; }
    std::vector<std::string> First(int count) const;
    int Count() const { return static_cast<int>(paths_.size()); }
    // How many of the first count photos carry Exif.
    int WithExif(int count) const;
    std::size_t Size() const { return exif_.size(); }
    // Where the bytes behind the Exif segment start: past SOI, marker, length and payload.
    std::size_t TailOffset() const { return 6 + exif_payload_; }

    // Writes the original bytes over the photos with Exif among the first count (all when
    // count is negative), from the start and without emptying them first: an emptied file
    // would start its writeback on close, under the next timed round.
    void Restore(int count = -1) const;
    // Fails the benchmark unless each photo with Exif among the first count (all when
    // negative) holds exactly its bytes less the segment, and the others are untouched.
    void CheckStripped(int count = -1) const;

  private:
    bool HasExif(std::size_t index) const { return mix_ == Mix::AllExif || index % 2 == 0; }
    std::size_t Upto(int count) const;

    std::string folder_;
    std::vector<std::string> paths_;
    std::string exif_;   // a photo with Exif
    std::string plain_;  // a photo without
    std::size_t exif_payload_;
    Mix mix_;
};

}  // namespace velmora::bench
