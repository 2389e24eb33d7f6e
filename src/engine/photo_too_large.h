#pragma once

#include <cstdint>
#include <string>

#include "engine_error.h"

namespace velmora::engine {

// A cut holds the photo's tail in memory at once. The engine's sizes are 64-bit, but a 32-bit
// program cannot hold 2 GiB or more in one piece, and an allocation can fail below that: such a
// photo is refused with this error, naming it, before anything in it is changed.
class PhotoTooLarge : public EngineError {
  public:
    explicit PhotoTooLarge(const std::string& path);
};

// Lowers the limit on the bytes one buffer may span, PTRDIFF_MAX by default, so that small
// photos reach the refusal (tests do); 0 restores the default.
void SetHoldLimit(std::int64_t limit);
// Raises PhotoTooLarge for the photo at path unless count bytes of it fit under the limit.
void CheckHoldable(const std::string& path, std::int64_t count);

}  // namespace velmora::engine
