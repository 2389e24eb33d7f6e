#pragma once

#include <string>

#include "engine_error.h"

namespace velmora::engine {

// A photo that a failed cut changed and that could not be put back byte for byte: it may be
// damaged. Raised instead of the failure that started the cut's put-back, so that callers that
// discard ordinary errors can still tell the user which photo it is.
class DamagedPhotoError : public EngineError {
  public:
    // The text names the photo's full path and carries the system's message for code.
    DamagedPhotoError(const std::string& path, int code);
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace velmora::engine
