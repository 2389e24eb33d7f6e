#pragma once

#include <string>

#include "ui/platform.h"

// Text and path routines over narrow strings in the system's ANSI code page. Separators and the
// extension's dot are searched character by character, so the second byte of a double-byte
// character is never taken for one.

// The file-name part: everything after the last path delimiter.
std::string ExtractFileName(const ui::Platform& platform, const std::string& path);
// The folder part: everything up to and including the last path delimiter.
std::string ExtractFilePath(const ui::Platform& platform, const std::string& path);
// The extension with its dot: from the last "." behind the last delimiter; empty when none.
std::string ExtractFileExt(const ui::Platform& platform, const std::string& path);
// The start of the last character of a non-empty text.
std::size_t LastCharStart(const ui::Platform& platform, const std::string& text);

// Every byte in the range A-Z lowered, byte by byte (also a trail byte in that range).
std::string LowerAsciiBytes(std::string text);
// The plain case-insensitive comparison: unsigned bytes, only a-z folded to A-Z; the first
// differing byte decides by its difference; a prefix sorts first; equal texts give 0.
int CompareText(const std::string& a, const std::string& b);
