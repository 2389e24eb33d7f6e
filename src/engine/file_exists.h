#pragma once

#include <string>

namespace velmora {

// Whether path names an existing file; a folder does not count. A path too long for the system
// to look at raises "Cannot open file" rather than count as missing.
bool FileExists(const std::string& path);

}  // namespace velmora
