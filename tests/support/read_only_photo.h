#pragma once

#include <string>

#include "support/temp_dir.h"

namespace velmora::test {

// A photo (ExifPhoto()) in the folder that the test cannot open for writing: for root, the file
// system's immutable flag natively, and the same flag set from under Wine; for any other user,
// no write permission (the read-only attribute under Wine). Path() is empty when this machine
// cannot make one; the flag is taken off again on destruction.
class ReadOnlyPhoto {
  public:
    explicit ReadOnlyPhoto(const TempDir& dir);
    ~ReadOnlyPhoto();
    ReadOnlyPhoto(const ReadOnlyPhoto&) = delete;
    ReadOnlyPhoto& operator=(const ReadOnlyPhoto&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    bool immutable_ = false;  // natively: the flag was set and must be taken off
};

}  // namespace velmora::test
