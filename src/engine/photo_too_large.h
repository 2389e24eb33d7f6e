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

// The most bytes one buffer of a cut may span: PTRDIFF_MAX, the most a program can address in
// one piece. It is defined alone, in hold_limit.cpp, so that a program can link a definition of
// its own in that file's place (the tests link a lower one, so that small photos reach the
// refusal).
std::int64_t HoldLimit();
// Raises PhotoTooLarge for the photo at path unless count bytes of it fit under HoldLimit().
void CheckHoldable(const std::string& path, std::int64_t count);

}  // namespace velmora::engine
