#pragma once

#include <cstdint>
#include <string>

namespace velmora::test {

// While it lives, the system's pwrite lets the given number of bytes through to one file and
// then fails every later write to it with "no space left", as a volume that runs out of room
// part-way does. Several may live at once, each for its own file. Works in a program linked with
// -Wl,--wrap=pwrite.
class FailingWrites {
  public:
    FailingWrites(const std::string& path, std::int64_t bytes_through);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

}  // namespace velmora::test
