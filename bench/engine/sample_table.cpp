/*
 * Times rows of work and prints them. TakeSamples fills each Row's rates with one value per round.
 * PrintRows reads those rates, pairing round r of each row with round r of the floor row.
 */
#include "sample_table.h"

#include <cstdio>
#include <cstdlib>

#include "bench_clock.h"
#include "statistics.h"

namespace velmora::bench {

void TakeSamples(std::vector<Row>& rows, int rounds, const std::vector<std::string>& paths,
                 int passes, double units_per_pass, const std::function<void()>& prepare) {
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Example with 4 rows: round 0 runs 0,1,2,3, round 1 runs 1,2,3,0, and round 2 runs
            // 2,3,0,1.
            Row& row = rows[(k + static_cast<std::size_t>(round)) % rows.size()];
            prepare();
            const auto start = Clock::now();
            for (int pass = 0; pass < passes; ++pass) {
                for (const auto& path : paths) {
                    row.run(path);
                }
            }
            const double seconds = SecondsSince(start);
            // The rate is units per second: 2000 photos in 1 pass over 0.5 s gives 4000.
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
            // The floor's rate over the row's rate equals the row's time over the floor's time, so
            // the floor row itself gives 1 and a row twice as slow gives 2.
            quotients.push_back(floor[r] / row.rates[r]);
        }
        const double median = Quantile(row.rates, 0.5);
        const double spread = Quantile(row.rates, 0.75) - Quantile(row.rates, 0.25);
        std::printf("  %-58s %12.1f %6.1f%% %9.3fx\n", row.label.c_str(), median,
                    100.0 * spread / median, Quantile(quotients, 0.5));
    }
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_engine: %s\n", what.c_str());
    std::abort();
}

}  // namespace velmora::bench
