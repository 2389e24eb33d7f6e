#pragma once

#include <string>
#include <vector>

namespace velmora::bench {

// The engine's calls that intake makes for the photos, without the window: FileExists and
// ProcessExif(path, ""). Stops the benchmark unless every other photo, from the first, has Exif.
void IntakeFloor(const std::vector<std::string>& paths);

// The engine's calls that clearing makes for the photos, without the window: strip every photo,
// then examine them all again. Stops the benchmark if one still has Exif.
void ClearFloor(const std::vector<std::string>& paths);

}  // namespace velmora::bench
