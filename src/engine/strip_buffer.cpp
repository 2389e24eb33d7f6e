#include "strip_buffer.h"

#include <algorithm>
#include <memory>

#include "engine.h"

namespace velmora::engine {

namespace {

struct KeptBuffer {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t capacity = 0;
};

KeptBuffer& Kept() {
    thread_local KeptBuffer kept;
    return kept;
}

}  // namespace

StripBuffer::StripBuffer(std::size_t size) {
    KeptBuffer& kept = Kept();
    if (kept.capacity < size) {
        // A quarter more than asked, so that the next photo of a camera's run, a little larger
        // than this one, fits as well; but not past the limit for what is kept.
        const std::size_t capacity = std::max(size, std::min(size + size / 4, kKeptBufferLimit));
        kept.bytes.reset();  // the old contents are not needed: free before allocating
        kept.capacity = 0;
        kept.bytes.reset(new unsigned char[capacity]);
        kept.capacity = capacity;
    }
    data_ = kept.bytes.get();
}

StripBuffer::~StripBuffer() {
    if (Kept().capacity > kKeptBufferLimit) {
        ReleaseStripBuffer();
    }
}

void ReleaseStripBuffer() noexcept {
    KeptBuffer& kept = Kept();
    kept.bytes.reset();
    kept.capacity = 0;
}

}  // namespace velmora::engine
