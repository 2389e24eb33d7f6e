#include "floor_buffer.h"

#include <vector>

namespace velmora::bench {

namespace {

std::vector<unsigned char>& KeptBuffer() {
    static std::vector<unsigned char> buffer;
    return buffer;
}

}  // namespace

void ReserveFloorBuffer(std::size_t size) {
    KeptBuffer().assign(size, 0);
}

FloorBuffer::FloorBuffer(std::size_t count, bool fresh) {
    if (fresh) {
        fresh_.reset(new unsigned char[count]);  // not zeroed, as new[] in the earlier engine
        data_ = fresh_.get();
    } else if (KeptBuffer().size() >= count) {
        data_ = KeptBuffer().data();
    }
}

}  // namespace velmora::bench
