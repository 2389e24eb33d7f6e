#pragma once

#include <string>

namespace velmora {

// Whether path names an existing file; a folder does not count. A path too long for the system
// to look at raises "Cannot open file" rather than count as missing; so, on Windows, does any
// path that cannot be looked at as it was given for another reason than that nothing has its
// name (a name the volume does not take, a folder that may not be looked into).
bool FileExists(const std::string& path);

}  // namespace velmora
