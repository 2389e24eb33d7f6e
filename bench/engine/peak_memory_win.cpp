#include "peak_memory.h"

namespace velmora::bench {

// Wine's working-set figures are not those of Windows; the peak is measured natively only.
void PrintStripPeak(const std::string&, std::size_t, std::size_t) {}

bool RunPeakChild(int, char**, int&) {
    return false;
}

}  // namespace velmora::bench
