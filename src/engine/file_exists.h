#pragma once

#include <string>

namespace velmora::engine {

// Whether path names an existing file; a folder does not count. Unlike a plain look, it raises:
// a path that cannot be looked at as it was given for another reason than that nothing has its
// name (too long for the system, a name the volume does not take, a folder that may not be
// looked into, a loop of symbolic links) raises EngineError "Cannot open file" rather than
// count as missing, so that the photo is named, not passed over.
bool FileExistsOrRaise(const std::string& path);

}  // namespace velmora::engine
