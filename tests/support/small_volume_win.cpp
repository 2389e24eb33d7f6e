/*
 * Under Wine, takes the volume from VELMORA_SMALL_VOLUME, an absolute Unix path, and reaches it
 * through drive Z: with backslashes. A missing or relative value leaves only a reason, and nothing
 * is ever mounted here.
 */
#include <cstdlib>

#include "support/small_volume.h"

namespace velmora::test {

// An empty definition, so that the unique_ptr member has a complete type to destroy.
class ScratchVolume {};

SmallVolume::SmallVolume() {
    const char* unix_path = std::getenv("VELMORA_SMALL_VOLUME");
    if (unix_path == nullptr || *unix_path != '/') {
        unavailable_ =
            "no small volume: the test command mounts one where it may (with-small-volume)";
        return;
    }
    // Wine's drive Z: is the Unix root.
    folder_ = std::string("Z:") + unix_path;
    // For example, /mnt/small becomes Z:\mnt\small.
    for (char& c : folder_) {
        if (c == '/') {
            c = '\\';
        }
    }
}

SmallVolume::~SmallVolume() = default;

std::string SmallVolume::operator/(const std::string& name) const {
    return folder_ + "\\" + name;
}

}  // namespace velmora::test
