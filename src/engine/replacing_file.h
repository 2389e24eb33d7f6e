#pragma once

#include <memory>
#include <string>

#include "file_stream.h"

namespace velmora::engine {

// A new file written beside a destination that takes the destination's name only once it is
// complete and on the disk: until then, and whenever anything fails, a file that had the name
// stays as it was, and the new file is removed. A destination that another program has open is
// refused, as it would be if it were written in place: that program's later writes would
// otherwise go to a file that no longer has a name.
class ReplacingFile {
  public:
    // Creates the new file in the destination's folder; "Cannot create file", naming dest,
    // when it cannot be, or when dest names something that cannot be written (a folder, a
    // device, a file open elsewhere).
    explicit ReplacingFile(const std::string& dest);
    // Removes the new file unless Commit succeeded.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The new file, shared with nobody while it is written.
    FileStream& Stream() { return *stream_; }
    // Waits until the new file is on the disk, closes it and gives it the destination's name;
    // "Cannot create file", naming dest, when the name cannot be given.
    void Commit();

  private:
    std::string dest_;    // as the caller named it, for the error texts
    std::string target_;  // the file that is replaced
    std::string scratch_;
    std::unique_ptr<FileStream> replaced_;  // the file that had the name, held until replaced
    std::unique_ptr<FileStream> stream_;
    bool committed_ = false;
};

}  // namespace velmora::engine
