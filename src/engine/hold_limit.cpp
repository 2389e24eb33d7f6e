// HoldLimit alone: a program that links its own definition leaves this file out of its link.
#include <cstddef>
#include <limits>

#include "photo_too_large.h"

namespace velmora::engine {

std::int64_t HoldLimit() {
    return std::numeric_limits<std::ptrdiff_t>::max();
}

}  // namespace velmora::engine
