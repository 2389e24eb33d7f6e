#pragma once

#include <string>

namespace velmora::engine {

// The platform's side of error reporting, one implementation per platform.

// The system's own text for an error number, without a trailing line break.
std::string SystemErrorMessage(int code);
// The error number that stands for a full disk.
int DiskFullError();
// The error number of a file that cannot be created because its name is taken.
int NameTakenError();
// Whether the error number says that a file or its folder does not exist.
bool IsNotFoundError(int code);
// The line break of the platform's texts.
const char* LineBreak();

}  // namespace velmora::engine
