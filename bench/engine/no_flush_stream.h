#pragma once

#include <string>

#include "engine/file_stream.h"

namespace velmora::bench {

// The engine's file stream with the flush left out: what the engine's strip costs without
// waiting for the disk, so that the flush's own cost per photo can be printed.
class NoFlushStream : public engine::FileStream {
  public:
    explicit NoFlushStream(const std::string& path) : FileStream(path, Mode::OpenExisting) {}

    void Flush() override {}
};

}  // namespace velmora::bench
