#include "file_stream.h"

#include <algorithm>

#include "engine_error.h"
#include "system_error.h"

namespace velmora::engine {

std::size_t FileStream::Read(void* buffer, std::size_t count) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const std::size_t got = ReadSome(position_, bytes + done, count - done);
        if (got == 0) {
            break;  // end of file
        }
        done += got;
        position_ += static_cast<std::int64_t>(got);
    }
    return done;
}

void FileStream::Write(const void* buffer, std::size_t count, std::size_t& touched) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    const bool failure_may_write = FailedWriteMayHaveWritten();
    std::size_t written = 0;
    touched = 0;
    while (written < count) {
        const std::size_t ask = std::min(count - written, kMaxTransfer);
        // Should the call raise, this is what it may have changed.
        touched = failure_may_write ? written + ask : written;
        const std::size_t put = WriteSome(position_, bytes + written, ask);
        written += put;
        touched = written;
        position_ += static_cast<std::int64_t>(put);
        if (put == 0) {
            // Nothing written and no error: the medium took no more.
            throw EngineError::System(DiskFullError());
        }
    }
}

}  // namespace velmora::engine
