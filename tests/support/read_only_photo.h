#pragma once

#include <string>

#include "support/temp_dir.h"

namespace velmora::test {

// A photo (ExifPhoto()) in the folder that nobody, not even root, can open for writing: the
// file system's immutable flag natively, and the same flag set from under Wine. Path() is empty
// when this machine cannot make one; the flag is taken off again on destruction.
class ReadOnlyPhoto {
  public:
    explicit ReadOnlyPhoto(const TempDir& dir);
    ~ReadOnlyPhoto();
    ReadOnlyPhoto(const ReadOnlyPhoto&) = delete;
    ReadOnlyPhoto& operator=(const ReadOnlyPhoto&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace velmora::test
