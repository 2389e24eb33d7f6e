#pragma once

#include <string>

#include "ui/platform.h"

// Path routines over narrow strings, which are UTF-8 in both programs. Separators and the
// extension's dot are ASCII, and no byte of a UTF-8 character beyond ASCII has an ASCII value:
// the bytes are searched one by one.

// The file-name part: everything after the last path delimiter.
std::string ExtractFileName(const ui::Platform& platform, const std::string& path);
// The folder part: everything up to and including the last path delimiter.
std::string ExtractFilePath(const ui::Platform& platform, const std::string& path);
// The extension with its dot: from the last "." behind the last delimiter; empty when none.
std::string ExtractFileExt(const ui::Platform& platform, const std::string& path);
