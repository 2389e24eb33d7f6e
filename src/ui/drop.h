#pragma once

#include <string>

namespace velmora::ui {

// The files of one drop from the shell.
class Drop {
  public:
    virtual ~Drop() = default;

    virtual unsigned Count() = 0;
    // The full path at index, whole however long.
    virtual std::string Path(unsigned index) = 0;
    // Releases the drop; call it once, on every path.
    virtual void Finish() = 0;
};

}  // namespace velmora::ui
