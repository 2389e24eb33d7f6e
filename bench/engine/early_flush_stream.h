#pragma once

#include <cstdint>
#include <string>

#include "engine/file_stream.h"

namespace velmora::bench {

// The engine's file stream with the cut's one flush made before the shortening instead of
// after it: the moved bytes are waited for, the new size is not (how cuts were once made, which
// a power loss right after could undo). Beside the engine it shows what waiting for the new size
// costs.
class EarlyFlushStream : public engine::FileStream {
  public:
    explicit EarlyFlushStream(const std::string& path) : FileStream(path, Mode::OpenExisting) {}

    void SetSize(std::int64_t size) override {
        FileStream::Flush();
        FileStream::SetSize(size);
        flushed_ = true;
    }
    void Flush() override {
        if (!flushed_) {
            FileStream::Flush();
        }
    }

  private:
    bool flushed_ = false;
};

}  // namespace velmora::bench
