// Probe and in-place strip throughput of ProcessExif beside a floor that makes the same system
// calls without any logic, and the memory one strip of a large photo takes. Prints figures; it
// has no pass or fail of its own beyond aborting when a file does not come out as expected.
//
// bench_engine [--dir PARENT]... [--rounds N]
//   --dir     a folder to make the temporary corpus in; the file system there is the one
//             measured. Repeatable. Default: TMPDIR (or /tmp), and /dev/shm when that is
//             another file system, so that one run shows a disk and memory side by side.
//   --rounds  samples per strip figure (default 21; the probe takes three times as many)

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_files.h"
#include "engine/engine.h"
#include "engine_rows.h"
#include "floor_ops.h"
#include "no_flush_stream.h"
#include "peak_memory.h"
#include "photo_corpus.h"
#include "sample_table.h"

namespace velmora::bench {
namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

constexpr int kSmallCount = 256;
constexpr std::size_t kSmallSize = 100 * kKiB;
constexpr std::size_t kSmallExif = 12 * kKiB;  // Exif with a small thumbnail
constexpr int kLargeCount = 8;
constexpr std::size_t kLargeSize = 10 * kMiB;
constexpr std::size_t kLargeExif = 60 * kKiB;  // near the 64 KiB a segment can hold
constexpr int kProbePasses = 8;                // passes over the small set in one probe sample
constexpr int kDurableCount = 64;  // small photos in a durability sample: each waits for the disk

// A row's median time per unit, in microseconds, from its rates in units per second.
double MedianMicros(const Row& row) {
    std::vector<double> rates = row.rates;
    std::sort(rates.begin(), rates.end());
    return 1e6 / rates[rates.size() / 2];
}

void BenchProbe(const PhotoSet& photos, int rounds) {
    const auto floor = [](FloorCalls calls) {
        return [calls](const std::string& path) {
            if (!FloorProbe(path, calls)) {
                Fail("floor probe read short on " + path);
            }
        };
    };
    FloorCalls locked;
    locked.lock = true;
    FloorCalls earlier = locked;
    earlier.regular = true;
    FloorCalls engine_calls;
    engine_calls.lease = true;
    engine_calls.regular = true;
    FloorCalls older = locked;
    older.field_reads = true;
    FloorCalls room_rule = engine_calls;
    room_rule.room_rule = true;

    std::vector<Row> rows;
    rows.push_back(EngineProbeRow());
    rows.push_back({"floor    open, read 10 bytes, close", floor(FloorCalls{}), {}});
    rows.push_back(
        {"  + flock, fstat, regular file (the earlier engine's calls)", floor(earlier), {}});
    rows.push_back(
        {"  + lease, fstat, regular file (the engine's calls)", floor(engine_calls), {}});
    rows.push_back({"  + flock, head read as 2+2+2+4 bytes (an older engine)", floor(older), {}});
    rows.push_back(
        {"  + lease, fstat, fstatfs, FIEMAP (the strip's room rule)", floor(room_rule), {}});
    constexpr std::size_t kEngineCalls = 3;

    const auto files = static_cast<double>(photos.Paths().size());
    TakeSamples(rows, rounds, photos.Paths(), kProbePasses, files, [] {});
    std::printf(
        "\nProbe: %zu files of %zu KiB, median of %d samples of %.0f probes each "
        "(time/floor against the engine's calls)\n",
        photos.Paths().size(), photos.Size() / kKiB, rounds, files * kProbePasses);
    PrintRows(rows, kEngineCalls, "files/s");
    std::printf("  per probe: bare floor %.2f us; the lease adds %.2f us, flock added %.2f us\n",
                MedianMicros(rows[1]), MedianMicros(rows[3]) - MedianMicros(rows[1]),
                MedianMicros(rows[2]) - MedianMicros(rows[1]));
    std::printf("  per strip: the room rule (fstatfs, FIEMAP) adds %.2f us\n",
                MedianMicros(rows[5]) - MedianMicros(rows[3]));
}

// The floor's strip of the photos with the given calls, for a row.
std::function<void(const std::string&)> StripFloor(const PhotoSet& photos, FloorCalls calls) {
    return [size = photos.Size(), tail_offset = photos.TailOffset(),
            calls](const std::string& path) { FloorStrip(path, size, tail_offset, calls); };
}

// Checks that every row strips the photos alike, then takes rounds samples of each; before each
// sample the photos are put back and written out, so that no writeback of one round runs under
// the next.
void SampleStrips(std::vector<Row>& rows, int rounds, const PhotoSet& photos,
                  double units_per_pass) {
    CheckEveryRowStrips(rows, photos);
    TakeSamples(rows, rounds, photos.Paths(), 1, units_per_pass, [&photos] {
        photos.Restore();
        SyncFileSystem(photos.Paths().front());
    });
}

void BenchStrip(const PhotoSet& photos, int rounds, const char* title) {
    const std::size_t size = photos.Size();
    const std::size_t tail_offset = photos.TailOffset();
    FloorCalls calls;
    calls.lock = true;
    calls.head_read = true;
    calls.size = true;
    FloorCalls whole = calls;
    whole.whole_tail = true;
    FloorCalls earlier = whole;
    earlier.regular = true;
    earlier.room = true;
    earlier.flush = true;
    FloorCalls engine_calls = whole;
    engine_calls.lock = false;
    engine_calls.lease = true;
    engine_calls.regular = true;
    engine_calls.room_rule = true;
    engine_calls.flush = true;
    FloorCalls fresh = whole;
    fresh.field_reads = true;
    fresh.fresh_buffer = true;

    std::vector<Row> rows;
    rows.push_back(EngineStripRow());
    rows.push_back({"floor    open, read tail, write at 2, shorten, close",
                    StripFloor(photos, FloorCalls{}),
                    {}});
    rows.push_back({"  + flock, head read, fstat", StripFloor(photos, calls), {}});
    rows.push_back({"  + read the segment too", StripFloor(photos, whole), {}});
    rows.push_back({"  + regular file, fstatvfs, fdatasync (the earlier engine's calls)",
                    StripFloor(photos, earlier),
                    {}});
    rows.push_back({"  + lease for flock, regular file, room rule, fdatasync (the engine's)",
                    StripFloor(photos, engine_calls),
                    {}});
    rows.push_back({"  + head read 2+2+2+4, new[] per strip (an older engine)",
                    StripFloor(photos, fresh),
                    {}});
    constexpr std::size_t kEngineCalls = 5;
    ReserveFloorBuffer(size);

    const double megabytes = static_cast<double>(size * photos.Paths().size()) / 1e6;
    SampleStrips(rows, rounds, photos, megabytes);
    std::printf(
        "\nIn-place strip, %s: %zu files of %.1f MB (segment %zu bytes), median of %d "
        "samples, MB of photo per second (time/floor against the engine's calls)\n",
        title, photos.Paths().size(), static_cast<double>(size) / 1e6, tail_offset - 2, rounds);
    PrintRows(rows, kEngineCalls, "MB/s");
}

// What waiting for the disk costs: the engine with and without its flush beside floors that
// make the engine's calls without and with the room check and fdatasync. The engine's figure
// against the flushing floor is the one that counts; the difference of the two engine rows is
// the price of durability per photo.
void BenchDurability(const PhotoSet& photos, int rounds, const char* title) {
    const std::size_t size = photos.Size();
    const std::size_t tail_offset = photos.TailOffset();
    FloorCalls calls;
    calls.lease = true;
    calls.regular = true;
    calls.head_read = true;
    calls.size = true;
    calls.whole_tail = true;
    FloorCalls room = calls;
    room.room_rule = true;
    FloorCalls flush = room;
    flush.flush = true;

    std::vector<Row> rows;
    rows.push_back(EngineStripRow());
    rows.push_back({"engine   the cut without its flush (no head read)",
                    [tail_offset](const std::string& path) {
                        NoFlushStream stream(path);
                        const auto count = static_cast<std::int64_t>(tail_offset - 2);
                        if (!CutSegmentInPlace(stream, 2, count)) {
                            Fail("the engine did not strip " + path);
                        }
                    },
                    {}});
    rows.push_back(
        {"floor    the engine's calls, no room check, no flush", StripFloor(photos, calls), {}});
    rows.push_back({"  + fstatfs, FIEMAP (the room rule)", StripFloor(photos, room), {}});
    rows.push_back(
        {"  + fdatasync before shortening (the engine's calls)", StripFloor(photos, flush), {}});
    constexpr std::size_t kFlushingFloor = 4;
    ReserveFloorBuffer(size);

    SampleStrips(rows, rounds, photos, static_cast<double>(photos.Paths().size()));
    std::printf(
        "\nDurability, %s: %zu files of %.1f MB, median of %d samples, photos per second "
        "(time/floor against the flushing floor)\n",
        title, photos.Paths().size(), static_cast<double>(size) / 1e6, rounds);
    PrintRows(rows, kFlushingFloor, "photos/s");
    const auto ms_per_photo = [](const Row& row) {
        std::vector<double> rates = row.rates;
        std::sort(rates.begin(), rates.end());
        return 1000.0 / rates[rates.size() / 2];
    };
    std::printf("  per photo: engine %.3f ms, without flush %.3f ms, flush costs %.3f ms\n",
                ms_per_photo(rows[0]), ms_per_photo(rows[1]),
                ms_per_photo(rows[0]) - ms_per_photo(rows[1]));
    std::printf("  the room rule costs %.2f us per photo (floor with it less floor without)\n",
                1000.0 * (ms_per_photo(rows[3]) - ms_per_photo(rows[2])));
}

// Run first, while this process is small: the children are forked from it.
void BenchPeak(const std::string& dir) {
    const std::string path = dir + "/peak.jpg";
    const std::size_t tail_offset = 6 + kLargeExif;
    const auto measure = [&](StripBy by) {
        StripPeak largest;
        for (int i = 0; i < 3; ++i) {  // the largest of three, each in a fresh process
            WriteExifPhoto(path, kLargeSize, kLargeExif);
            SyncFileSystem(path);
            const StripPeak peak = MeasureStripPeak(by, path, kLargeSize, tail_offset);
            if (i == 0 || peak.Extra() > largest.Extra()) {
                largest = peak;
            }
        }
        return largest;
    };
    const StripPeak engine = measure(StripBy::Engine);
    const StripPeak floor = measure(StripBy::Floor);

    const long file_kib = static_cast<long>(kLargeSize / kKiB);
    const long aim_kib = file_kib + static_cast<long>(kMiB / kKiB);
    std::printf(
        "\nPeak memory of one in-place strip of a %ld KiB photo, each in a fresh process "
        "(largest of 3)%s\n",
        file_kib, engine.hwm_reset ? "" : "  [VmHWM could not be reset]");
    std::printf("  %-50s %10s %8s %10s %10s\n", "", "rise KiB", "x file", "after KiB",
                "maxrss KiB");
    const auto print = [](const char* label, const StripPeak& peak) {
        std::printf("  %-50s %10ld %7.3fx %10ld %10ld\n", label, peak.Extra(),
                    static_cast<double>(peak.Extra()) / static_cast<double>(file_kib),
                    peak.rss_after - peak.rss_before, peak.max_rss);
    };
    print("engine   ProcessExif(path, path)", engine);
    print("floor    new[] buffer for the tail only", floor);
    std::printf("  %-50s %10ld\n", "aim      file size + 1 MiB", aim_kib);
    std::printf(
        "  rise = VmHWM after the strip (reset just before it) less VmRSS before it (the kernel "
        "keeps\n  these counters per CPU: a few hundred KiB either way); after = VmRSS after the "
        "strip\n  less before; maxrss = the child's ru_maxrss, start-up included. VmRSS before "
        "the strip:\n  engine %ld KiB, floor %ld KiB\n",
        engine.rss_before, floor.rss_before);
}

dev_t Device(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_dev : 0;
}

void BenchFolder(const std::string& parent, int rounds) {
    const BenchDir dir(parent);
    std::printf("\n=== corpus in %s (%s)\n", dir.Path().c_str(),
                velmora::bench::FileSystemName(dir.Path()).c_str());
    const PhotoSet small(dir.Path(), "small", kSmallCount, kSmallSize, kSmallExif);
    const PhotoSet large(dir.Path(), "large", kLargeCount, kLargeSize, kLargeExif);
    SyncFileSystem(dir.Path());
    BenchProbe(small, 3 * rounds);
    BenchStrip(small, rounds, "small photos");
    BenchStrip(large, rounds, "large photos");
    const PhotoSet small_durable(dir.Path(), "durable-small", kDurableCount, kSmallSize,
                                 kSmallExif);
    const PhotoSet large_durable(dir.Path(), "durable-large", kLargeCount, kLargeSize, kLargeExif);
    SyncFileSystem(dir.Path());
    BenchDurability(small_durable, rounds, "small photos");
    BenchDurability(large_durable, rounds, "large photos");
}

int Main(int argc, char** argv) {
    std::vector<std::string> parents;
    int rounds = 21;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            parents.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_engine [--dir PARENT]... [--rounds N]\n");
            return 2;
        }
    }
    if (parents.empty()) {
        parents.push_back(std::filesystem::temp_directory_path().string());
        if (std::filesystem::is_directory("/dev/shm") &&
            Device("/dev/shm") != Device(parents.front())) {
            parents.push_back("/dev/shm");
        }
    }
    const auto start = Clock::now();
    {
        const BenchDir dir(parents.front());
        BenchPeak(dir.Path());
    }
    for (const auto& parent : parents) {
        BenchFolder(parent, rounds);
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("\nThis run: %.1f s, ru_maxrss %ld KiB (the benchmark's own buffers included)\n",
                SecondsSince(start), usage.ru_maxrss);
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
