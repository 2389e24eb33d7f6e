#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace velmora::bench {

// Wall-clock, user and system time of the timed parts of one sample.
class Sample {
  public:
    void Time(const std::function<void()>& run);
    double Wall() const { return wall_; }
    double User() const { return user_; }

  private:
    double wall_ = 0;
    double user_ = 0;
    double system_ = 0;
};

// Nanoseconds per row of the samples: median wall-clock and median user time.
struct Figure {
    double wall = 0;
    double user = 0;
};

Figure PerRow(const std::vector<Sample>& samples, long rows);

// Two things timed side by side on a list of count rows (the window and its floor, or two
// clicks): rounds samples of each, where a sample calls run(first, second) as often as it takes
// to reach rows_per_sample rows, once at the least. run times into each sample what belongs to
// it. Returns the two figures per row.
std::pair<Figure, Figure> TimeSideBySide(int rounds, int count, int rows_per_sample,
                                         const std::function<void(Sample&, Sample&)>& run);

}  // namespace velmora::bench
