/*
 * Order statistics of timing samples; each function sorts its own copy of the values, so the
 * caller's order is kept.
 */
#include "statistics.h"

#include <algorithm>
#include <cstddef>

namespace velmora::bench {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For {3, 1, 2, 4}, middle is 2 and the result is (2 + 3) / 2 = 2.5.
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    // Interpolates linearly between neighbouring ranks: share 0.5 of five values gives at = 2, the
    // third value; share 0.9 gives 3.6, 60% of the way from the fourth value to the fifth.
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

}  // namespace velmora::bench
