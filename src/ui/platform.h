#pragma once

#include <cstddef>
#include <string>

#include "ui/application.h"
#include "ui/shell.h"

namespace ui {

// Everything a front end provides to the window logic.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual Application& App() = 0;
    virtual Shell& SystemShell() = 0;

    // Narrow strings are in the system's ANSI code page (936 on a Chinese Windows, UTF-8 on
    // Linux). The number of bytes of the character that starts at text[pos] (1 for a single-byte
    // character, 2 for a double-byte one), so that a trail byte is never taken for a separator.
    virtual std::size_t CharLength(const std::string& text, std::size_t pos) const = 0;
    // Whether c separates the folders of a path ("\" and the drive colon on Windows, "/" on
    // POSIX).
    virtual bool IsPathDelimiter(char c) const = 0;
};

}  // namespace ui
