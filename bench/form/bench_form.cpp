// Intake, clearing and sorting through the window logic (TForm1 on the fake platform layer),
// in time per row at 1,000 to 100,000 photos, beside a floor that makes the engine's calls for
// the same photos without the window. Prints figures; it aborts only when a result is wrong.
//
// bench_form [--dir PARENT] [--rounds N]
//   --dir     where the temporary photos go (default TMPDIR or /tmp)
//   --rounds  samples per figure (default 5); each figure is the median

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_files.h"
#include "bench_options.h"
#include "form_floor.h"
#include "form_session.h"
#include "photo_folder.h"
#include "row_samples.h"

namespace velmora::bench {
namespace {

constexpr int kSizes[] = {1000, 10000, 100000};
// Clearing stops at 10,000 photos, while intake and sorting also run at 100,000.
constexpr int kClearSizes[] = {1000, 10000};
constexpr int kRowsPerSample = 100000;  // smaller lists are run again until a sample has these
constexpr std::size_t kPhotoSize = 200;

// The caption the window must show. CheckListed compares it with the window's caption character
// for character.
std::string Title(int files, int found) {
    return "Velmora---共" + std::to_string(files) + "个文件，其中" + std::to_string(found) +
           "个发现隐私信息";
}

void CheckListed(FormSession& session, int count) {
    // Half the photos, rounded up, carry Exif: 1,000 listed gives 500 found, and 1,001 would give
    // 501.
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
// the first size's, which the first line keeps in first.
void PrintLine(int rows, Figure window, Figure floor, double& first) {
    // The first size's window time becomes the base, so its own line shows 1.00x. With 400 ns at
    // the first size and 600 ns at 100,000 rows, the last line shows 1.50x.
    if (first == 0) {
        first = window.wall;
    }
    std::printf("  %8d %10.0f %10.0f %13.0f %12.0f %12.0f %11.0f %8.2fx\n", rows, window.wall,
                floor.wall, window.wall - floor.wall, window.user, floor.user,
                window.user - floor.user, window.wall / first);
}

void BenchIntake(const PhotoFolder& folder, int rounds) {
    PrintHeader("Intake through \"选择照片\": dialog confirmed, a row per photo, title once",
                rounds);
    double first = 0;
    for (const int count : kSizes) {
        const std::vector<std::string> paths = folder.First(count);
        const auto [window, floor] = TimeSideBySide(
            rounds, count, kRowsPerSample, [&](Sample& window_sample, Sample& floor_sample) {
                // Only the floor's loop and the click are timed. Building the session and
                // scripting the dialog happen outside the timing, and the result is checked
                // afterwards.
                floor_sample.Time([&] { IntakeFloor(paths); });
                FormSession session;
                session.PickInDialog(paths);
                window_sample.Time([&] { session.ClickSelect(); });
                CheckListed(session, count);
            });
        PrintLine(count, window, floor, first);
    }
}

void BenchClear(const PhotoFolder& folder, int rounds) {
    PrintHeader("\"清除隐私\": both passes over every row, the title after every row", rounds);
    double first = 0;
    for (const int count : kClearSizes) {
        const std::vector<std::string> paths = folder.First(count);
        const auto [window, floor] = TimeSideBySide(
            rounds, count, kRowsPerSample, [&](Sample& window_sample, Sample& floor_sample) {
                // The floor and the window both strip the photos, so each gets freshly restored
                // ones before it runs.
                folder.Restore(count);
                floor_sample.Time([&] { ClearFloor(paths); });
                folder.Restore(count);
                FormSession session;
                session.Select(paths);
                CheckListed(session, count);
                window_sample.Time([&] { session.RemoveExif(); });
                session.CheckNoError();
                // After clearing, nothing is found, the caption says so, and the first photo is
                // shorter by exactly the Exif segment.
                if (session.Form().FoundCount != 0 ||
                    session.Window().Caption() != Title(count, 0) ||
                    PhotoFolder::FileSize(paths.front()) !=
                        folder.PhotoSize() - folder.SegmentSize()) {
                    Fail("clearing " + std::to_string(count) + " photos came out wrong");
                }
            });
        PrintLine(count, window, floor, first);
    }
    // Gives the photos that clearing touched their Exif back before sorting runs.
    folder.Restore(kClearSizes[std::size(kClearSizes) - 1]);
}

bool Descending(fake::FakeListView& list) {
    // Each caption must not be less than the one before it. Equal neighbours pass, and a list of
    // zero or one rows counts as descending.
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
    // A fixed seed makes the shuffled orders the same on every run, so the figures can be
    // compared.
    std::mt19937 random(20261213);
    for (const int count : kSizes) {
        std::vector<std::string> paths = folder.First(count);
        const auto [by_name, by_folder] =
            TimeSideBySide(rounds, count, kRowsPerSample, [&](Sample& names, Sample& folders) {
                // Shuffled again for every sample, because the same vector still holds the
                // previous sample's order.
                std::shuffle(paths.begin(), paths.end(), random);
                FormSession session;
                session.Select(paths);
                CheckListed(session, count);
                names.Time([&] { session.ClickColumn(0); });
                if (!Descending(session.List())) {
                    Fail("the rows are not in descending order of name");
                }
                // The folder click runs on rows already in name order. Its resulting order is not
                // checked, only that no error arrived.
                folders.Time([&] { session.ClickColumn(2); });
                session.CheckNoError();
            });
        // For an n log n sort the last column stays roughly flat; log2 of 100,000 is about 16.6.
        std::printf("  %8d %10.0f %10.0f %16.1f\n", count, by_name.wall, by_folder.wall,
                    by_name.wall / std::log2(count));
    }
}

int Main(int argc, char** argv) {
    Options options;
    // Set before ReadOptions so that 5 stays the value unless --rounds is given.
    options.rounds = 5;
    if (!ReadOptions(argc, argv, "bench_form [--dir PARENT] [--rounds N]", options)) {
        // Bad options exit with status 2 before any photo is made.
        return 2;
    }
    const auto start = Clock::now();
    // One folder holds enough photos for the largest size, and every bench takes the first count
    // paths from it.
    const PhotoFolder folder(options.dir, kSizes[std::size(kSizes) - 1], kPhotoSize);
    std::printf("%zu photos of %zu bytes, half with Exif, in %s (%s), made in %.1f s\n",
                folder.Photos().size(), kPhotoSize, folder.Path().c_str(),
                velmora::bench::FileSystemName(folder.Path()).c_str(), SecondsSince(start));
    std::printf(
        "window: TForm1 through the fake platform layer; floor: the engine's own calls for the "
        "same photos\n(FileExists and ProcessExif) without the window; user: CPU time in user "
        "space\n");

    BenchIntake(folder, options.rounds);
    BenchClear(folder, options.rounds);
    BenchSort(folder, options.rounds);

    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the peak for the whole run, which Linux reports in KiB.
    std::printf("\nThis run: %.1f s, ru_maxrss %ld KiB\n", SecondsSince(start), usage.ru_maxrss);
    return 0;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Main(argc, argv);
}
