#include "photo_too_large.h"

namespace velmora::engine {

namespace {

// The path stands last, so the error box adds no period behind the closing quote.
std::string Text(const std::string& path) {
    const char* const advice = sizeof(void*) < 8 ? "（64 位 Windows 上请改用 64 位版本）" : "";
    return std::string("照片太大，超出了本程序可用的内存，未作任何改动") + advice + "：\"" + path +
           "\"";
}

}  // namespace

PhotoTooLarge::PhotoTooLarge(const std::string& path) : EngineError(Text(path), 0) {}

void CheckHoldable(const std::string& path, std::int64_t count) {
    if (count > HoldLimit()) {
        throw PhotoTooLarge(path);
    }
}

}  // namespace velmora::engine
