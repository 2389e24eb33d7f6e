#include "support/hold_limit.h"

#include <cstddef>
#include <limits>

#include "engine/photo_too_large.h"

namespace velmora {

namespace {

constexpr std::int64_t kEngineLimit = std::numeric_limits<std::ptrdiff_t>::max();
std::int64_t limit = kEngineLimit;

}  // namespace

// In place of the engine's hold_limit.cpp, which the link then leaves out.
std::int64_t engine::HoldLimit() {
    return limit;
}

test::LowerHoldLimit::LowerHoldLimit(std::int64_t lower) {
    limit = lower;
}

test::LowerHoldLimit::~LowerHoldLimit() {
    limit = kEngineLimit;
}

}  // namespace velmora
