#pragma once

#include <cstddef>

namespace velmora::engine {

// The memory a cut holds a photo's bytes in. One buffer per thread is kept from cut to cut and
// only grows, so that a run of photos allocates it once: a fresh block as large as the photo
// would come straight from the system on Windows and be faulted in page by page every time.
// A buffer larger than kKeptBufferLimit is given back as soon as the cut that needed it ends,
// and ReleaseStripBuffer gives back any buffer once a run of cuts is over.
//
// A StripBuffer lends that memory to one cut for as long as it lives; one cut at a time holds
// it, so StripBuffers do not nest.
class StripBuffer {
  public:
    static constexpr std::size_t kKeptBufferLimit = std::size_t{32} << 20;

    // At least size bytes, not initialised: they are filled by a read straight away.
    explicit StripBuffer(std::size_t size);
    ~StripBuffer();
    StripBuffer(const StripBuffer&) = delete;
    StripBuffer& operator=(const StripBuffer&) = delete;

    unsigned char* get() const { return data_; }

  private:
    unsigned char* data_;
};

}  // namespace velmora::engine
