// The engine's probe and in-place strip beside the floor, which makes the same system calls
// with no logic between them (see floor.h), and natively the memory one strip takes. One table
// per folder: the engine's rate, the floor's, and the engine's time against the floor; for a
// strip also what its flush takes, and its time against the same cut with the flush before the
// shortening, which leaves the new size unwaited for (what that wait costs). The rows
// take turns in an order that moves by one each round, and the time against the floor is the
// median of the per-round quotients, so that a slow moment that hits both does not tip it.
// Before any timing every row strips the photos once and the result is checked byte for byte.
//
// bench_engine [--dir FOLDER]... [--rounds N] [--quick]
//   --dir     a folder to make the photos in; the file system there is the one measured.
//             Repeatable. Default: the temporary folder, and /dev/shm as well where it exists
//             and the temporary folder is not in memory (under Wine pass 'Z:\dev\shm')
//   --rounds  samples per figure (default 11)
//   --quick   a few photos, one round, the first folder only: the result checks run

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_files.h"
#include "bench_options.h"
#include "early_flush_stream.h"
#include "engine/engine.h"
#include "floor.h"
#include "no_flush_stream.h"
#include "peak_memory.h"
#include "photo_corpus.h"
#include "statistics.h"

namespace velmora::bench {

using namespace engine;

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;
constexpr std::size_t kSmallSize = 100 * kKiB;
constexpr std::size_t kSmallExif = 12 * kKiB;  // Exif with a small thumbnail
constexpr std::size_t kLargeSize = 10 * kMiB;
constexpr std::size_t kLargeExif = 60 * kKiB;  // near the 64 KiB a segment can hold

struct Sizes {
    int small_count;
    int large_count;
    int probe_passes;  // passes over the small photos in one probe sample
};
constexpr Sizes kFull{1000, 8, 4};
constexpr Sizes kQuick{16, 2, 1};

// A way to probe or strip one photo, and the seconds of each of its samples.
struct Row {
    std::function<void(const std::string&)> run;
    std::vector<double> seconds;
};

// rounds samples of every row; a sample runs the row passes times over every photo, after
// prepare (not timed).
void TakeSamples(const std::vector<Row*>& rows, int rounds, const PhotoCorpus& photos, int passes,
                 const std::function<void()>& prepare) {
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            Row& row = *rows[(k + static_cast<std::size_t>(round)) % rows.size()];
            prepare();
            const auto start = Clock::now();
            for (int pass = 0; pass < passes; ++pass) {
                for (const std::string& path : photos.Paths()) {
                    row.run(path);
                }
            }
            row.seconds.push_back(SecondsSince(start));
        }
    }
}

// The median of the per-round quotients of one row's time by another's.
double MedianQuotient(const Row& row, const Row& other) {
    std::vector<double> quotients;
    for (std::size_t r = 0; r < row.seconds.size(); ++r) {
        quotients.push_back(row.seconds[r] / other.seconds[r]);
    }
    return Median(quotients);
}

// The engine's rate and the floor's in units per second, and the engine's time against the
// floor.
void PrintLine(const std::string& what, const char* unit, double units, const Row& engine,
               const Row& floor) {
    std::printf("  %-36s %-8s %12.1f %12.1f %10.3fx\n", what.c_str(), unit,
                units / Median(engine.seconds), units / Median(floor.seconds),
                MedianQuotient(engine, floor));
}

std::string Describe(const char* work, const PhotoCorpus& photos) {
    const double size = static_cast<double>(photos.Size());
    char text[96];
    if (photos.Size() >= kMiB) {
        std::snprintf(text, sizeof text, "%s, %d photos of %.0f MiB", work, photos.Count(),
                      size / static_cast<double>(kMiB));
    } else {
        std::snprintf(text, sizeof text, "%s, %d photos of %.0f KiB", work, photos.Count(),
                      size / static_cast<double>(kKiB));
    }
    return text;
}

void Probe(const PhotoCorpus& photos, int rounds, int passes) {
    Row engine{[](const std::string& path) {
                   Check(ProcessExif(path, ""), "the engine's probe missed the Exif of " + path);
               },
               {}};
    Row floor{[](const std::string& path) {
                  Check(FloorProbe(path), "the floor's probe read short on " + path);
              },
              {}};
    TakeSamples({&engine, &floor}, rounds, photos, passes, [] {});
    PrintLine(Describe("probe", photos), "files/s", static_cast<double>(photos.Count() * passes),
              engine, floor);
}

void Strip(const PhotoCorpus& photos, int rounds) {
    const std::size_t size = photos.Size();
    const std::size_t tail_offset = photos.TailOffset();
    Row engine{[](const std::string& path) {
                   Check(ProcessExif(path, path), "the engine did not strip " + path);
               },
               {}};
    Row floor{[size, tail_offset](const std::string& path) { FloorStrip(path, size, tail_offset); },
              {}};
    // The engine's cut without its flush: the difference is what waiting for the disk costs.
    Row no_flush{[tail_offset](const std::string& path) {
                     NoFlushStream stream(path);
                     Check(CutSegmentInPlace(stream, 2, static_cast<std::int64_t>(tail_offset - 2)),
                           "the engine's cut without flush did not strip " + path);
                 },
                 {}};
    // The flush before the shortening: the difference is what waiting for the new size costs.
    Row early_flush{
        [tail_offset](const std::string& path) {
            EarlyFlushStream stream(path);
            Check(CutSegmentInPlace(stream, 2, static_cast<std::int64_t>(tail_offset - 2)),
                  "the engine's cut with the early flush did not strip " + path);
        },
        {}};
    const std::vector<Row*> rows{&engine, &floor, &no_flush, &early_flush};
    for (Row* row : rows) {
        photos.Restore();
        for (const std::string& path : photos.Paths()) {
            row->run(path);
        }
        photos.CheckStripped();
    }
    TakeSamples(rows, rounds, photos, 1, [&photos] {
        photos.Restore();
        SyncFolder(photos.Folder());
    });
    photos.CheckStripped();
    PrintLine(Describe("strip", photos), "MB/s", static_cast<double>(size) * photos.Count() / 1e6,
              engine, floor);
    std::printf("    of it the engine's flush, per photo %23.3f ms\n",
                (Median(engine.seconds) - Median(no_flush.seconds)) * 1e3 / photos.Count());
    std::printf("    against the flush before the shortening (the size not waited for) %9.3fx\n",
                MedianQuotient(engine, early_flush));
}

void BenchFolder(const std::string& parent, int rounds, const Sizes& sizes) {
    const PhotoCorpus small(parent, sizes.small_count, kSmallSize, kSmallExif,
                            PhotoCorpus::Mix::AllExif);
    const PhotoCorpus large(parent, sizes.large_count, kLargeSize, kLargeExif,
                            PhotoCorpus::Mix::AllExif);
    SyncFolder(small.Folder());
    std::printf("\n=== photos in %s (%s), median of %d rounds\n", small.Folder().c_str(),
                FileSystemName(small.Folder()).c_str(), rounds);
    std::printf("  %-36s %-8s %12s %12s %11s\n", "", "", "engine", "floor", "time/floor");
    Probe(small, rounds, sizes.probe_passes);
    Strip(small, rounds);
    Strip(large, rounds);
}

int Main(int argc, char** argv) {
    Options options;
    options.rounds = 11;
    if (!ReadOptions(argc, argv, "bench_engine [--dir FOLDER]... [--rounds N] [--quick]",
                     options)) {
        return 2;
    }
    if (options.dirs.empty()) {
        options.dirs.push_back(std::filesystem::temp_directory_path().u8string());
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error) &&
            FileSystemName(options.dirs.front()) != "tmpfs") {
            options.dirs.push_back(std::filesystem::absolute("/dev/shm").u8string());
        }
    }
    if (options.quick) {
        options.dirs.resize(1);
    }
    const auto start = Clock::now();
    PrintStripPeak(options.dirs.front(), kLargeSize, 6 + kLargeExif);
    for (const std::string& parent : options.dirs) {
        BenchFolder(parent, options.rounds, options.quick ? kQuick : kFull);
    }
    std::printf("\nThis run: %.1f s\n", SecondsSince(start));
    return 0;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    int exit_code = 0;
    if (velmora::bench::RunPeakChild(argc, argv, exit_code)) {
        return exit_code;
    }
    return velmora::bench::Main(argc, argv);
}
