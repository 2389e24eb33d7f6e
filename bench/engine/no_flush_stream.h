#pragma once

#include <string>

#include "engine/file_stream.h"

namespace velmora::bench {

// The engine's file stream with the flush left out: what a strip costs without waiting for the
// disk, to set beside the engine as it is.
class NoFlushStream : public FileStream {
  public:
    explicit NoFlushStream(const std::string& path) : FileStream(path, Mode::OpenExisting) {}

    void Flush() override {}
};

}  // namespace velmora::bench
