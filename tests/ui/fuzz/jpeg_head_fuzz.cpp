// libFuzzer target over ui::JpegHead::Read: the input is a file's head. AddressSanitizer
// catches any read outside it; what the reader answers is checked against the input too, and
// any difference traps, so that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ui/jpeg_head.h"

namespace {

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "jpeg_head_fuzz: %s\n", what);
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly size bytes, so that a read one past the end lands outside the heap block.
    const std::vector<unsigned char> bytes(data, data + size);
    const velmora::ui::JpegHead head = velmora::ui::JpegHead::Read(bytes.data(), bytes.size());
    Check(head.width >= 0 && head.width <= 0xFFFF && head.height >= 0 && head.height <= 0xFFFF,
          "a size that no frame header holds");
    if (head.thumbnail_size > 0) {
        Check(head.thumbnail_offset <= size && head.thumbnail_size <= size - head.thumbnail_offset,
              "a thumbnail outside the input");
        Check(head.thumbnail_offset >= 2 + 4 + 6 + 8, "a thumbnail inside the segment's head");
    } else {
        Check(head.thumbnail_offset == 0, "an offset without a thumbnail");
    }
    return 0;
}
