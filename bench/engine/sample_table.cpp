#include "sample_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace velmora::bench {

namespace {

using Clock = std::chrono::steady_clock;

// The value below which the given share of the values lies, between neighbours.
double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

}  // namespace

void TakeSamples(std::vector<Row>& rows, int rounds, const std::vector<std::string>& paths,
                 int passes, double units_per_pass, const std::function<void()>& prepare) {
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            Row& row = rows[(k + static_cast<std::size_t>(round)) % rows.size()];
            prepare();
            const auto start = Clock::now();
            for (int pass = 0; pass < passes; ++pass) {
                for (const auto& path : paths) {
                    row.run(path);
                }
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            row.rates.push_back(units_per_pass * passes / seconds);
        }
    }
}

void PrintRows(const std::vector<Row>& rows, std::size_t floor_index, const char* unit) {
    const std::vector<double>& floor = rows[floor_index].rates;
    std::printf("  %-58s %12s %7s %10s\n", "", unit, "IQR", "time/floor");
    for (const auto& row : rows) {
        std::vector<double> quotients;
        for (std::size_t r = 0; r < row.rates.size() && r < floor.size(); ++r) {
            quotients.push_back(floor[r] / row.rates[r]);
        }
        const double median = Quantile(row.rates, 0.5);
        const double spread = Quantile(row.rates, 0.75) - Quantile(row.rates, 0.25);
        std::printf("  %-58s %12.1f %6.1f%% %9.3fx\n", row.label.c_str(), median,
                    100.0 * spread / median, Quantile(quotients, 0.5));
    }
}

}  // namespace velmora::bench
