#pragma once

#include <vector>

namespace velmora::bench {

// The middle value, or the mean of the two middle values when there is an even number of them.
double Median(std::vector<double> values);

}  // namespace velmora::bench
