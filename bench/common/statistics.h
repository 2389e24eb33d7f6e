#pragma once

#include <vector>

namespace velmora::bench {

// The middle value, or the mean of the two middle values when there is an even number of them.
double Median(std::vector<double> values);

// The value below which the given share of the values lies, between neighbours.
double Quantile(std::vector<double> values, double share);

}  // namespace velmora::bench
