#pragma once

#include <cstdint>

namespace velmora::test {

// While it lives, a cut holds no more than limit bytes in one buffer, so that small photos reach
// the refusal of a photo too large to hold. Works in a test program that links
// velmora_test_hold_limit, whose engine::HoldLimit takes the place of the engine's own; without
// one living, that answers the engine's limit.
class LowerHoldLimit {
  public:
    explicit LowerHoldLimit(std::int64_t limit);
    ~LowerHoldLimit();
    LowerHoldLimit(const LowerHoldLimit&) = delete;
    LowerHoldLimit& operator=(const LowerHoldLimit&) = delete;
};

}  // namespace velmora::test
