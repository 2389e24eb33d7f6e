#pragma once

#include <chrono>
#include <functional>

namespace velmora::bench {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds from start to now.
inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Wall-clock seconds that run takes.
inline double Seconds(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return SecondsSince(start);
}

}  // namespace velmora::bench
