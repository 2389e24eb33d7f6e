// Intake, clearing and sorting through the window logic (TForm1 on the fake platform layer),
// in time per row at 1,000 to 100,000 photos, beside a floor that makes the engine's calls for
// the same photos without the window. Prints figures; it aborts only when a result is wrong.
//
// bench_form [--dir PARENT] [--rounds N]
//   --dir     where the temporary photos go (default TMPDIR or /tmp)
//   --rounds  samples per figure (default 5); each figure is the median

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench_files.h"
#include "engine/engine.h"
#include "form_session.h"
#include "photo_folder.h"

namespace velmora::bench {
namespace {

constexpr int kSizes[] = {1000, 10000, 100000};
constexpr int kClearSizes[] = {1000, 10000};
constexpr int kRowsPerSample = 100000;  // smaller lists are run again until a sample has these
constexpr std::size_t kPhotoSize = 200;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double CpuSeconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Wall-clock, user and system time of the timed parts of one sample.
class Sample {
  public:
    void Time(const std::function<void()>& run) {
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

Figure PerRow(const std::vector<Sample>& samples, long rows) {
    std::vector<double> wall;
    std::vector<double> user;
    for (const Sample& sample : samples) {
        wall.push_back(sample.Wall() * 1e9 / static_cast<double>(rows));
        user.push_back(sample.User() * 1e9 / static_cast<double>(rows));
    }
    return {Median(wall), Median(user)};
}

int Repeats(int count) {
    return std::max(1, kRowsPerSample / count);
}

std::vector<std::string> First(const PhotoFolder& folder, int count) {
    return std::vector<std::string>(folder.Photos().begin(), folder.Photos().begin() + count);
}

std::string Title(int files, int found) {
    return "Velmora---共" + std::to_string(files) + "个文件，其中" + std::to_string(found) +
           "个发现隐私信息";
}

void CheckListed(FormSession& session, int count) {
    if (session.List().Count() != count || session.Form().PicCount() != count ||
        session.Form().FoundCount != (count + 1) / 2 ||
        session.Window().Caption() != Title(count, (count + 1) / 2)) {
        Fail("intake of " + std::to_string(count) + " photos came out wrong");
    }
    session.CheckNoError();
}

void PrintHeader(const char* title, int rounds) {
    std::printf("\n%s\n  median of %d samples of at least %d rows; ns per row\n", title, rounds,
                kRowsPerSample);
    std::printf("  %8s %10s %10s %13s %12s %12s %11s %9s\n", "rows", "window", "floor",
                "window-floor", "window user", "floor user", "user diff", "vs first");
}

// The window's figures beside the floor's; "vs first" compares the window's time per row with
// the first size's.
void PrintLine(int rows, Figure window, Figure floor, double first) {
    std::printf("  %8d %10.0f %10.0f %13.0f %12.0f %12.0f %11.0f %8.2fx\n", rows, window.wall,
                floor.wall, window.wall - floor.wall, window.user, floor.user,
                window.user - floor.user, window.wall / first);
}

// The engine's calls that intake makes for one photo, without the window.
void IntakeFloor(const std::vector<std::string>& paths) {
    int found = 0;
    for (const std::string& path : paths) {
        if (velmora::FileExists(path) && ProcessExif(path, "")) {
            ++found;
        }
    }
    if (found != static_cast<int>(paths.size() + 1) / 2) {
        Fail("the floor found the wrong number of Exif photos");
    }
}

void BenchIntake(const PhotoFolder& folder, int rounds) {
    PrintHeader("Intake through \"选择照片\": dialog confirmed, a row per photo, title once",
                rounds);
    double first = 0;
    for (const int count : kSizes) {
        const std::vector<std::string> paths = First(folder, count);
        const int repeats = Repeats(count);
        std::vector<Sample> window(static_cast<std::size_t>(rounds));
        std::vector<Sample> floor(static_cast<std::size_t>(rounds));
        for (int round = 0; round < rounds; ++round) {
            for (int repeat = 0; repeat < repeats; ++repeat) {
                floor[static_cast<std::size_t>(round)].Time([&] { IntakeFloor(paths); });
                FormSession session;
                session.PickInDialog(paths);
                window[static_cast<std::size_t>(round)].Time([&] { session.ClickSelect(); });
                CheckListed(session, count);
            }
        }
        const long rows = static_cast<long>(count) * repeats;
        const Figure window_figure = PerRow(window, rows);
        if (first == 0) {
            first = window_figure.wall;
        }
        PrintLine(count, window_figure, PerRow(floor, rows), first);
    }
}

// The engine's calls that clearing makes for one photo: strip, then examine again.
void ClearFloor(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (velmora::FileExists(path)) {
            ProcessExif(path, path);
        }
    }
    for (const std::string& path : paths) {
        if (velmora::FileExists(path) && ProcessExif(path, "")) {
            Fail("the floor left Exif data in " + path);
        }
    }
}

void BenchClear(const PhotoFolder& folder, int rounds) {
    PrintHeader("\"清除隐私\": both passes over every row, the title after every row", rounds);
    double first = 0;
    for (const int count : kClearSizes) {
        const std::vector<std::string> paths = First(folder, count);
        const int repeats = Repeats(count);
        std::vector<Sample> window(static_cast<std::size_t>(rounds));
        std::vector<Sample> floor(static_cast<std::size_t>(rounds));
        for (int round = 0; round < rounds; ++round) {
            for (int repeat = 0; repeat < repeats; ++repeat) {
                folder.Restore(count);
                floor[static_cast<std::size_t>(round)].Time([&] { ClearFloor(paths); });
                folder.Restore(count);
                FormSession session;
                session.Select(paths);
                CheckListed(session, count);
                window[static_cast<std::size_t>(round)].Time([&] { session.RemoveExif(); });
                session.CheckNoError();
                if (session.Form().FoundCount != 0 ||
                    session.Window().Caption() != Title(count, 0) ||
                    PhotoFolder::FileSize(paths.front()) !=
                        folder.PhotoSize() - folder.SegmentSize()) {
                    Fail("clearing " + std::to_string(count) + " photos came out wrong");
                }
            }
        }
        const long rows = static_cast<long>(count) * repeats;
        const Figure window_figure = PerRow(window, rows);
        if (first == 0) {
            first = window_figure.wall;
        }
        PrintLine(count, window_figure, PerRow(floor, rows), first);
    }
    folder.Restore(kClearSizes[std::size(kClearSizes) - 1]);
}

bool Descending(fake::FakeListView& list) {
    for (int i = 1; i < list.Count(); ++i) {
        if (list.Row(i - 1).Caption() < list.Row(i).Caption()) {
            return false;
        }
    }
    return true;
}

void BenchSort(const PhotoFolder& folder, int rounds) {
    std::printf(
        "\nSorting: rows listed in random order, a click on \"文件名\" (descending), then on "
        "\"所在文件夹\"\n  (ascending; one folder for all, so every comparison runs the whole "
        "text)\n  median of %d samples of at least %d rows; ns per row\n",
        rounds, kRowsPerSample);
    std::printf("  %8s %10s %10s %16s\n", "rows", "names", "folders", "names/log2(rows)");
    std::mt19937 random(20261213);
    for (const int count : kSizes) {
        std::vector<std::string> paths = First(folder, count);
        const int repeats = Repeats(count);
        std::vector<Sample> names(static_cast<std::size_t>(rounds));
        std::vector<Sample> folders(static_cast<std::size_t>(rounds));
        for (int round = 0; round < rounds; ++round) {
            for (int repeat = 0; repeat < repeats; ++repeat) {
                std::shuffle(paths.begin(), paths.end(), random);
                FormSession session;
                session.Select(paths);
                CheckListed(session, count);
                names[static_cast<std::size_t>(round)].Time([&] { session.ClickColumn(0); });
                if (!Descending(session.List())) {
                    Fail("the rows are not in descending order of name");
                }
                folders[static_cast<std::size_t>(round)].Time([&] { session.ClickColumn(2); });
                session.CheckNoError();
            }
        }
        const long rows = static_cast<long>(count) * repeats;
        const double by_name = PerRow(names, rows).wall;
        std::printf("  %8d %10.0f %10.0f %16.1f\n", count, by_name, PerRow(folders, rows).wall,
                    by_name / std::log2(count));
    }
}

int Main(int argc, char** argv) {
    std::string parent;
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            parent = argv[++i];
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_form [--dir PARENT] [--rounds N]\n");
            return 2;
        }
    }
    const auto start = Clock::now();
    const PhotoFolder folder(parent, kSizes[std::size(kSizes) - 1], kPhotoSize);
    std::printf("%zu photos of %zu bytes, half with Exif, in %s (%s), made in %.1f s\n",
                folder.Photos().size(), kPhotoSize, folder.Path().c_str(),
                velmora::bench::FileSystemName(folder.Path()).c_str(), SecondsSince(start));
    std::printf(
        "window: TForm1 through the fake platform layer; floor: the engine's own calls for the "
        "same photos\n(FileExists and ProcessExif) without the window; user: CPU time in user "
        "space\n");

    BenchIntake(folder, rounds);
    BenchClear(folder, rounds);
    BenchSort(folder, rounds);

    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("\nThis run: %.1f s, ru_maxrss %ld KiB\n", SecondsSince(start), usage.ru_maxrss);
    return 0;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Main(argc, argv);
}
