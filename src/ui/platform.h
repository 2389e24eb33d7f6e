#pragma once

#include "ui/application.h"
#include "ui/shell.h"

namespace velmora::ui {

// Everything a front end provides to the window logic.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual Application& App() = 0;
    virtual Shell& SystemShell() = 0;

    // Narrow strings are UTF-8 on every platform; a path is the system's name of a file, also
    // where that is no valid text (a Linux name in another encoding keeps its bytes).

    // Whether c separates the folders of a path ("\" and the drive colon on Windows, "/" on
    // POSIX).
    virtual bool IsPathDelimiter(char c) const = 0;
    // Whether two paths that differ only in the letter case of ASCII letters name the same file
    // for the list: on Windows, whose names ignore letter case; not on Linux, where they are two
    // files.
    virtual bool NamesIgnoreAsciiCase() const = 0;
};

}  // namespace velmora::ui
