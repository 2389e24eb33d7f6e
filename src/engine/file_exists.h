#pragma once

#include <string>

namespace velmora {

// Whether path names an existing file; a folder does not count.
bool FileExists(const std::string& path);

}  // namespace velmora
