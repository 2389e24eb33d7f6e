/*
 * Runs the engine's intake and clearing calls directly on the photos, so their cost can be shown
 * beside the window's.
 */
#include "form_floor.h"

#include "engine/engine.h"
#include "photo_folder.h"

namespace velmora::bench {

void IntakeFloor(const std::vector<std::string>& paths) {
    int found = 0;
    for (const std::string& path : paths) {
        if (velmora::FileExists(path) && ProcessExif(path, "")) {
            ++found;
        }
    }
    // With 1,000 paths exactly 500 must be found, and 999 paths also need 500.
    if (found != static_cast<int>(paths.size() + 1) / 2) {
        Fail("the floor found the wrong number of Exif photos");
    }
}

void ClearFloor(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (velmora::FileExists(path)) {
            ProcessExif(path, path);
        }
    }
    for (const std::string& path : paths) {
        if (velmora::FileExists(path) && ProcessExif(path, "")) {
            Fail("the floor left Exif data in " + path);
        }
    }
}

}  // namespace velmora::bench
