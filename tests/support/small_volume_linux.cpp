/*
 * Natively, wraps a tmpfs ScratchVolume of kSize (1048576) bytes and copies its unavailability
 * reason. Paths are resolved on that volume.
 */
#include "support/scratch_volume.h"
#include "support/small_volume.h"

namespace velmora::test {

// ScratchVolume is complete in this file, which unique_ptr needs in order to destroy it.
SmallVolume::SmallVolume()
    : mounted_(std::make_unique<ScratchVolume>(ScratchVolume::Kind::Tmpfs, kSize)) {
    unavailable_ = mounted_->Unavailable();
}

SmallVolume::~SmallVolume() = default;

std::string SmallVolume::operator/(const std::string& name) const {
    return *mounted_ / name;
}

}  // namespace velmora::test
