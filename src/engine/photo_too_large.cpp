#include "photo_too_large.h"

#include <cstddef>
#include <limits>

namespace velmora::engine {

namespace {

constexpr std::int64_t kDefaultLimit = std::numeric_limits<std::ptrdiff_t>::max();
std::int64_t limit = kDefaultLimit;

// The path stands last, so the error box adds no period behind the closing quote.
std::string Text(const std::string& path) {
    const char* const advice = sizeof(void*) < 8 ? "（64 位 Windows 上请改用 64 位版本）" : "";
    return std::string("照片太大，超出了本程序可用的内存，未作任何改动") + advice + "：\"" + path +
           "\"";
}

}  // namespace

PhotoTooLarge::PhotoTooLarge(const std::string& path) : EngineError(Text(path), 0) {}

void SetHoldLimit(std::int64_t value) {
    limit = value > 0 ? value : kDefaultLimit;
}

void CheckHoldable(const std::string& path, std::int64_t count) {
    if (count > limit) {
        throw PhotoTooLarge(path);
    }
}

}  // namespace velmora::engine
