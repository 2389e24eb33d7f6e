/*
 * Times callbacks into samples, then turns a set of samples into median nanoseconds per row.
 * Sample::Time adds the wall-clock span and the user and system CPU spans from getrusage, so
 * repeated calls on one sample accumulate. TimeSideBySide fills one sample per round for each
 * side, and PerRow divides every sample by the same row count.
 */
#include "row_samples.h"

#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <cstddef>

#include "bench_clock.h"
#include "statistics.h"

namespace velmora::bench {

namespace {

// Example: 2 s and 500000 us give 2.5 seconds.
double CpuSeconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

// The CPU readings enclose the wall-clock span, and each call adds to the totals instead of
// replacing them.
void Sample::Time(const std::function<void()>& run) {
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = Clock::now();
    run();
    wall_ += SecondsSince(start);
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    user_ += CpuSeconds(after.ru_utime) - CpuSeconds(before.ru_utime);
    system_ += CpuSeconds(after.ru_stime) - CpuSeconds(before.ru_stime);
}

Figure PerRow(const std::vector<Sample>& samples, long rows) {
    std::vector<double> wall;
    std::vector<double> user;
    for (const Sample& sample : samples) {
        // Example: 0.02 s over 20000 rows gives 1000 ns per row.
        wall.push_back(sample.Wall() * 1e9 / static_cast<double>(rows));
        user.push_back(sample.User() * 1e9 / static_cast<double>(rows));
    }
    return {Median(wall), Median(user)};
}

std::pair<Figure, Figure> TimeSideBySide(int rounds, int count, int rows_per_sample,
                                         const std::function<void(Sample&, Sample&)>& run) {
    // Example: 20000 rows per sample over 1000 rows gives 20 repeats; with 30000 rows the quotient
    // is 0, so it becomes 1.
    const int repeats = std::max(1, rows_per_sample / count);
    std::vector<Sample> first(static_cast<std::size_t>(rounds));
    std::vector<Sample> second(static_cast<std::size_t>(rounds));
    for (std::size_t round = 0; round < first.size(); ++round) {
        for (int repeat = 0; repeat < repeats; ++repeat) {
            run(first[round], second[round]);
        }
    }
    // The product is taken in long, and PerRow divides every sample by it.
    const long rows = static_cast<long>(count) * repeats;
    return {PerRow(first, rows), PerRow(second, rows)};
}

}  // namespace velmora::bench
