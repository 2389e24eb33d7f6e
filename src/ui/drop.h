#pragma once

#include <string>

namespace ui {

// The files of one drop from the shell.
class Drop {
  public:
    virtual ~Drop() = default;

    virtual unsigned Count() = 0;
    // The name at index, read into a buffer of `buffer_size` characters: at most
    // buffer_size - 1 characters, cut there when longer.
    virtual std::string Name(unsigned index, unsigned buffer_size) = 0;
    // Releases the drop; call it once, on every path.
    virtual void Finish() = 0;
};

}  // namespace ui
