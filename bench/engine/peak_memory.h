#pragma once

#include <cstddef>
#include <string>

namespace velmora::bench {

// The memory of one strip, taken in a fresh process started from this program, so that nothing
// the benchmark itself holds is counted. All figures in KiB.
struct StripPeak {
    long rss_before = 0;     // resident set just before the strip
    long hwm_after = 0;      // peak of the resident set, reset just before the strip, read after
    long rss_after = 0;      // resident set once the strip has returned and freed what it took
    long max_rss = 0;        // the child's ru_maxrss: its whole life, start-up included
    bool hwm_reset = false;  // whether the peak could be reset (clear_refs)

    long Extra() const { return hwm_after - rss_before; }
};

enum class StripBy { Engine, Floor };

// Starts this program again (fork, then exec, so the child's ru_maxrss also holds this process's
// resident set at the fork: call it while that is small) to strip the photo at path (size bytes,
// kept tail from tail_offset) once, by the engine or by the floor with a buffer of its own, and
// reports its memory.
StripPeak MeasureStripPeak(StripBy by, const std::string& path, std::size_t size,
                           std::size_t tail_offset);

// The child's side: true when argv asks for it, after which main returns exit_code.
bool RunPeakChild(int argc, char** argv, int& exit_code);

}  // namespace velmora::bench
