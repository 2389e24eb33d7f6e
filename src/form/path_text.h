#pragma once

#include <string>

#include "ui/platform.h"

namespace velmora::form {

// Path routines over narrow strings, which are UTF-8 in both programs. The separators are ASCII,
// and no byte of a UTF-8 character beyond ASCII has an ASCII value: the bytes are searched one
// by one. Which bytes separate is the platform's to say.

// The file-name part: everything after the last path delimiter.
std::string ExtractFileName(const ui::Platform& platform, const std::string& path);
// The folder part: everything up to and including the last path delimiter.
std::string ExtractFilePath(const ui::Platform& platform, const std::string& path);

}  // namespace velmora::form
