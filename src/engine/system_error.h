#pragma once

#include <string>

namespace velmora {

// The platform's side of error reporting, one implementation per platform.

// The system's own text for an error number, without a trailing line break.
std::string SystemErrorMessage(int code);
// The error number that stands for a full disk.
int DiskFullError();
// The line break of the platform's texts.
const char* LineBreak();

}  // namespace velmora
