#pragma once

#include <cstddef>
#include <memory>

namespace velmora::bench {

// Makes and touches the floors' kept buffer once for the whole run, so that no strip pays its
// page faults.
void ReserveFloorBuffer(std::size_t size);

// What one floor strip reads into: the kept buffer, or a new[] buffer of its own when fresh (as
// the earlier engine made one per strip). Data() is null when the kept buffer is too small.
class FloorBuffer {
  public:
    FloorBuffer(std::size_t count, bool fresh);

    unsigned char* Data() const { return data_; }

  private:
    std::unique_ptr<unsigned char[]> fresh_;
    unsigned char* data_ = nullptr;
};

}  // namespace velmora::bench
