// The engine's probe and in-place strip under Wine beside a Win32 floor: the calls any program
// that does the same work with the same guarantees must make (CreateFileA with share mode 0,
// GetFileType, one ReadFile of the head, CloseHandle for a probe; for a strip also the size, one
// read of the tail, the volume's file system name, one write, FlushFileBuffers, the end of file
// set).
// A row without the safety calls shows what they cost. Rows take turns, and each row's time against
// the floor is the median of the per-round quotients, so a slow moment that hits both does not tip
// it. Prints figures only.
//
// Run it pinned to one core with the wine server (see docs/windows.md):
//   scripts/wine-run build/windows/bench/engine/win/bench_engine.exe [--dir FOLDER] [--rounds N]
//   --dir     the folder to make the photos in (default: the temporary folder); Z:\dev\shm
//             measures the calls without a disk under them
//   --rounds  samples per strip figure (default 11; the probe takes twice as many)

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_options.h"
#include "engine_rows.h"
#include "floor_win.h"
#include "sample_table.h"
#include "statistics.h"
#include "win_photo_set.h"

namespace velmora::bench {
namespace {

constexpr std::size_t kKiB = 1024;
constexpr int kSmallCount = 2000;
constexpr std::size_t kSmallSize = 100 * kKiB;
constexpr std::size_t kSmallExif = 12 * kKiB;  // Exif with a small thumbnail
constexpr int kLargeCount = 50;
constexpr std::size_t kLargeSize = 9 * 1000 * 1000;
constexpr std::size_t kLargeExif = 60 * kKiB;  // near the 64 KiB a segment can hold

// Each row's median time per photo, the middle half of its samples as a share of that, and its
// time against the floor (row 1).
void PrintMicros(const std::vector<Row>& rows, double aim) {
    std::printf("  %-74s %9s %6s %10s\n", "", "us/photo", "IQR", "time/floor");
    for (const auto& row : rows) {
        std::vector<double> micros;
        std::vector<double> quotients;
        for (std::size_t r = 0; r < row.rates.size(); ++r) {
            micros.push_back(1e6 / row.rates[r]);
            quotients.push_back(rows[1].rates[r] / row.rates[r]);
        }
        const double median = Quantile(micros, 0.5);
        std::printf("  %-74s %9.1f %5.1f%% %9.3fx\n", row.label.c_str(), median,
                    100.0 * (Quantile(micros, 0.75) - Quantile(micros, 0.25)) / median,
                    Quantile(quotients, 0.5));
    }
    std::printf("  %-74s %9s %6s %9.2fx\n", "aim for the engine", "", "", aim);
}

void BenchProbe(const WinPhotoSet& photos, int rounds) {
    WinFloorCalls old_calls;
    old_calls.safety = false;
    old_calls.overlapped = true;
    old_calls.field_reads = true;
    WinFloorCalls unsafe;
    unsafe.safety = false;
    const auto floor = [](WinFloorCalls calls) {
        return [calls](const std::string& path) {
            if (!WinFloorProbe(path, calls)) {
                Fail("the floor probe read short on " + path);
            }
        };
    };
    std::vector<Row> rows;
    rows.push_back(EngineProbeRow());
    rows.push_back({"floor    CreateFileA share 0, GetFileType, ReadFile 10 bytes, CloseHandle",
                    floor(WinFloorCalls{}),
                    {}});
    rows.push_back({"  - GetFileType", floor(unsafe), {}});
    rows.push_back(
        {"  - GetFileType + OVERLAPPED, head 2+2+2+4 (earlier engine)", floor(old_calls), {}});
    const auto count = static_cast<double>(photos.Paths().size());
    TakeSamples(rows, rounds, photos.Paths(), 1, count, [] {});
    std::printf("\nProbe: %zu photos of %zu KiB, median of %d samples\n", photos.Paths().size(),
                photos.Size() / kKiB, rounds);
    PrintMicros(rows, 1.15);
}

void BenchStrip(const WinPhotoSet& photos, int rounds, const char* title, double aim) {
    const std::size_t size = photos.Size();
    const std::size_t tail_offset = photos.TailOffset();
    const auto floor = [size, tail_offset](WinFloorCalls calls) {
        return [size, tail_offset, calls](const std::string& path) {
            WinFloorStrip(path, size, tail_offset, calls);
        };
    };
    WinFloorCalls old_calls;
    old_calls.safety = false;
    old_calls.overlapped = true;
    old_calls.field_reads = true;
    old_calls.fresh_buffer = true;
    WinFloorCalls unsafe;
    unsafe.safety = false;
    WinFloorCalls room_by_path;
    room_by_path.room_by_path = true;

    std::vector<Row> rows;
    rows.push_back(EngineStripRow());
    rows.push_back({"floor    open, type, head, size, tail, fs name, write, flush, end, close",
                    floor(WinFloorCalls{}),
                    {}});
    rows.push_back({"  - type, fs name, flush", floor(unsafe), {}});
    rows.push_back({"  + room by full path for every photo (the earlier engine's room check)",
                    floor(room_by_path),
                    {}});
    rows.push_back({"  - type, fs name, flush + OVERLAPPED, head 2+2+2+4, new[] (earlier engine)",
                    floor(old_calls),
                    {}});
    ReserveFloorBuffer(size);

    CheckEveryRowStrips(rows, photos);
    const auto count = static_cast<double>(photos.Paths().size());
    TakeSamples(rows, rounds, photos.Paths(), 1, count, [&photos] { photos.Restore(); });
    std::printf(
        "\nIn-place strip, %s: %zu photos of %.1f MB (segment %zu bytes), median of %d "
        "samples\n",
        title, photos.Paths().size(), static_cast<double>(size) / 1e6, tail_offset - 2, rounds);
    PrintMicros(rows, aim);
}

std::string TempFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) {
        Fail("no temporary folder");
    }
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr,
                                            0, nullptr, nullptr);
    std::string folder(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), folder.data(), bytes,
                          nullptr, nullptr);
    if (!folder.empty() && folder.back() == '\\') {
        folder.pop_back();
    }
    return folder;
}

int Main(int argc, char** argv) {
    Options options;
    options.rounds = 11;
    if (!ReadOptions(argc, argv, "bench_engine [--dir FOLDER] [--rounds N]", options)) {
        return 2;
    }
    const int rounds = options.rounds;
    const std::string parent = options.dir.empty() ? TempFolder() : options.dir;
    std::printf("=== photos in %s\n", parent.c_str());
    std::fflush(stdout);
    {
        const WinPhotoSet small(parent, "small", kSmallCount, kSmallSize, kSmallExif);
        BenchProbe(small, 2 * rounds);
        std::fflush(stdout);
        BenchStrip(small, rounds, "small photos", 1.15);
        std::fflush(stdout);
    }
    const WinPhotoSet large(parent, "large", kLargeCount, kLargeSize, kLargeExif);
    BenchStrip(large, rounds, "large photos", 1.2);
    return 0;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Main(argc, argv);
}
