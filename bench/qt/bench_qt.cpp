// The Linux program's window (TForm1 on the Qt front end, real widgets, drawn off screen unless
// QT_QPA_PLATFORM says otherwise): intake by a drop, 清除隐私 and sorting, in time per row at
// 1,000 and 10,000 photos, beside a floor that makes the same engine calls without the window.
// The difference is the window's own cost per row, which should stay flat as the list grows.
// Last, the longest the window goes without reading its events while one drop of every photo and
// one 清除隐私 run. Prints figures; it stops with an error when a result is wrong.
//
// bench_qt [--dir FOLDER] [--rows N]... [--rounds N] [--quick]
//   --dir     where the temporary photos go (default: the temporary folder)
//   --rows    a list size (repeatable; default 1000 and 10000)
//   --rounds  samples per figure (default 5); each figure is the median
//   --quick   100 and 200 rows, one round: the result checks run

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_clock.h"
#include "bench_files.h"
#include "bench_options.h"
#include "engine/engine.h"
#include "form/UnitMain.h"
#include "photo_corpus.h"
#include "statistics.h"
#include "text/sort_order.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_platform.h"

namespace velmora::bench {

using namespace engine;
using namespace form;

namespace {

constexpr std::size_t kPhotoSize = 200;
constexpr std::size_t kExifPayload = 64;

// What a run measures: the list sizes, the samples per figure, and the rows a sample reaches at
// the least (smaller lists are run again until it has them).
struct Plan {
    std::vector<int> sizes;
    int rounds;
    int rows_per_sample;
};

// Lets Qt deliver what the action posted (repaints, layout), as the event loop would.
void Settle() {
    QCoreApplication::processEvents();
}

// The main window of the Linux program, shown, from creation to closing.
class QtSession {
  public:
    QtSession() : form_(std::make_unique<TForm1>(platform_)) {
        platform_.App().SetOnException([](const std::exception& error) {
            Fail(std::string("an error reached the message loop: ") + error.what());
        });
        form_->Window().Show();
        Settle();
    }

    TForm1& Form() { return *form_; }
    ui::qt::QtForm& Window() { return dynamic_cast<ui::qt::QtForm&>(form_->Window()); }
    QTreeWidget& List() { return Window().FindQtListView("lvPicList").Widget(); }

    // A drop of the photos on the list, as a file manager makes it.
    void Drop(const QMimeData& data) {
        // Qt delivers a drop to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(List().viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(List().viewport(), &drop);
        Settle();
    }
    void RemoveExif() {
        Window().FindQtButton("btnRemoveExif").Widget().click();
        Settle();
    }
    void ClickColumn(int column) {
        emit List().header()->sectionClicked(column);
        Settle();
    }

  private:
    ui::qt::QtPlatform platform_;
    std::unique_ptr<TForm1> form_;
};

std::unique_ptr<QMimeData> DropData(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const std::string& path : paths) {
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    }
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

void CheckListed(QtSession& session, const PhotoCorpus& photos, int count) {
    Check(session.List().topLevelItemCount() == count && session.Form().PicCount() == count &&
              session.Form().FoundCount == photos.WithExif(count),
          "intake of " + std::to_string(count) +
              " photos came out wrong: " + std::to_string(session.List().topLevelItemCount()) +
              " rows, " + std::to_string(session.Form().FoundCount) + " found");
}

void CheckCleared(QtSession& session, const PhotoCorpus& photos, int count) {
    Check(session.Form().FoundCount == 0,
          "清除隐私 over " + std::to_string(count) + " photos left some counted");
    photos.CheckStripped(count);
}

// The engine's calls that intake makes for the photos, without the window.
void IntakeFloor(const PhotoCorpus& photos, const std::vector<std::string>& paths) {
    int found = 0;
    for (const std::string& path : paths) {
        found += FileExistsOrRaise(path) && ProcessExif(path, "") ? 1 : 0;
    }
    Check(found == photos.WithExif(static_cast<int>(paths.size())),
          "the floor found the wrong number of photos with Exif");
}

// The engine's calls that 清除隐私 makes, without the window: every photo stripped, then all
// examined again.
void ClearFloor(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (FileExistsOrRaise(path)) {
            ProcessExif(path, path);
        }
    }
    for (const std::string& path : paths) {
        Check(!(FileExistsOrRaise(path) && ProcessExif(path, "")),
              "the floor left Exif in " + path);
    }
}

// The window's and the floor's time per row for a list of count rows, in nanoseconds: rounds
// samples of each, a sample calling run(window, floor) until it has rows_per_sample rows; run
// adds to each the seconds that belong to it.
std::pair<double, double> PerRow(const Plan& plan, int count,
                                 const std::function<void(double&, double&)>& run) {
    const int repeats = std::max(1, plan.rows_per_sample / count);
    std::vector<double> window;
    std::vector<double> floor;
    for (int round = 0; round < plan.rounds; ++round) {
        double window_seconds = 0;
        double floor_seconds = 0;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            run(window_seconds, floor_seconds);
        }
        const double rows = static_cast<double>(count) * repeats;
        window.push_back(window_seconds * 1e9 / rows);
        floor.push_back(floor_seconds * 1e9 / rows);
    }
    return {Median(window), Median(floor)};
}

void PrintHeader(const char* title, const Plan& plan) {
    std::printf("\n%s\n  median of %d samples of at least %d rows; ns per row\n", title,
                plan.rounds, plan.rows_per_sample);
    std::printf("  %8s %10s %10s %13s %9s\n", "rows", "window", "floor", "window-floor",
                "vs first");
}

// "vs first" sets the window's own cost per row beside the first size's.
void PrintLine(int rows, std::pair<double, double> figures, double& first_own) {
    const auto [window, floor] = figures;
    const double own = window - floor;
    if (first_own == 0) {
        first_own = own;
    }
    std::printf("  %8d %10.0f %10.0f %13.0f %8.2fx\n", rows, window, floor, own, own / first_own);
}

void BenchIntake(const PhotoCorpus& photos, const Plan& plan) {
    PrintHeader("Intake by a drop on the list: a row per photo", plan);
    double first_own = 0;
    for (const int count : plan.sizes) {
        const std::vector<std::string> paths = photos.First(count);
        const std::unique_ptr<QMimeData> data = DropData(paths);
        PrintLine(count,
                  PerRow(plan, count,
                         [&](double& window, double& floor) {
                             floor += Seconds([&] { IntakeFloor(photos, paths); });
                             QtSession session;
                             window += Seconds([&] { session.Drop(*data); });
                             CheckListed(session, photos, count);
                         }),
                  first_own);
    }
}

void BenchClear(const PhotoCorpus& photos, const Plan& plan) {
    PrintHeader("\"清除隐私\": both passes over every row, the title after every row", plan);
    double first_own = 0;
    for (const int count : plan.sizes) {
        const std::vector<std::string> paths = photos.First(count);
        const std::unique_ptr<QMimeData> data = DropData(paths);
        PrintLine(count,
                  PerRow(plan, count,
                         [&](double& window, double& floor) {
                             photos.Restore(count);
                             floor += Seconds([&] { ClearFloor(paths); });
                             photos.CheckStripped(count);
                             photos.Restore(count);
                             QtSession session;
                             session.Drop(*data);
                             CheckListed(session, photos, count);
                             window += Seconds([&] { session.RemoveExif(); });
                             CheckCleared(session, photos, count);
                         }),
                  first_own);
    }
    photos.Restore();
}

// The same comparisons without the window: the rows' names sorted with the window logic's
// comparison and the same stable sort.
void SortFloor(std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return text::CompareText(a, b) > 0;
    });
}

void BenchSort(const PhotoCorpus& photos, const Plan& plan) {
    PrintHeader("Sorting: rows in random order, a click on \"文件名\" (descending)", plan);
    std::mt19937 random(20261213);
    double first_own = 0;
    for (const int count : plan.sizes) {
        std::vector<std::string> paths = photos.First(count);
        PrintLine(
            count,
            PerRow(plan, count,
                   [&](double& window, double& floor) {
                       std::shuffle(paths.begin(), paths.end(), random);
                       std::vector<std::string> names;
                       for (const std::string& path : paths) {
                           names.push_back(path.substr(path.rfind('/') + 1));
                       }
                       floor += Seconds([&] { SortFloor(names); });
                       QtSession session;
                       session.Drop(*DropData(paths));
                       CheckListed(session, photos, count);
                       SortAscending = false;  // one direction for the process: descending
                       window += Seconds([&] { session.ClickColumn(0); });
                       const QTreeWidget& list = session.List();
                       for (int i = 1; i < count; ++i) {
                           Check(list.topLevelItem(i - 1)->text(0) >= list.topLevelItem(i)->text(0),
                                 "the rows are not in descending order of name");
                       }
                   }),
            first_own);
    }
}

// The longest stretch of an action in which the window read no events, in milliseconds: a timer
// that wants to fire every 5 ms fires only when events are read, by the event loop or by the
// work itself between two photos.
double LongestWithoutEvents(const std::function<void()>& action) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(5);
    auto last = Clock::now();
    double longest = 0;
    const auto read = [&] {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    QObject::connect(&timer, &QTimer::timeout, read);
    timer.start();
    last = Clock::now();
    action();
    read();
    return longest;
}

void BenchWait(const PhotoCorpus& photos, const Plan& plan) {
    std::printf("\nLongest time without reading events (a timer due every 5 ms), ms\n");
    std::printf("  %8s %12s %12s\n", "rows", "one drop", "清除隐私");
    for (const int count : plan.sizes) {
        photos.Restore(count);
        const std::unique_ptr<QMimeData> data = DropData(photos.First(count));
        QtSession session;
        const double intake = LongestWithoutEvents([&] { session.Drop(*data); });
        CheckListed(session, photos, count);
        const double clearing = LongestWithoutEvents([&] { session.RemoveExif(); });
        CheckCleared(session, photos, count);
        std::printf("  %8d %12.1f %12.1f\n", count, intake, clearing);
    }
    photos.Restore();
}

int Main(int argc, char** argv) {
    Options options;
    options.rounds = 5;
    if (!ReadOptions(argc, argv, "bench_qt [--dir FOLDER] [--rows N]... [--rounds N] [--quick]",
                     options)) {
        return 2;
    }
    Plan plan{options.rows, options.rounds, options.quick ? 0 : 20000};
    if (plan.sizes.empty()) {
        plan.sizes = options.quick ? std::vector<int>{100, 200} : std::vector<int>{1000, 10000};
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const auto start = Clock::now();
    const PhotoCorpus photos(options.dirs.empty() ? "" : options.dirs.front(),
                             *std::max_element(plan.sizes.begin(), plan.sizes.end()), kPhotoSize,
                             kExifPayload, PhotoCorpus::Mix::EveryOtherExif);
    std::printf("%d photos of %zu bytes, half with Exif, in %s (%s); Qt platform %s\n",
                photos.Count(), kPhotoSize, photos.Folder().c_str(),
                FileSystemName(photos.Folder()).c_str(),
                QGuiApplication::platformName().toUtf8().constData());
    std::printf(
        "window: TForm1 on the Qt front end, events settled after each action; floor: the "
        "engine's own calls\n(FileExists and ProcessExif), or the sort of the names alone, "
        "without the window\n");
    BenchIntake(photos, plan);
    BenchClear(photos, plan);
    BenchSort(photos, plan);
    BenchWait(photos, plan);
    std::printf("\nThis run: %.1f s\n", SecondsSince(start));
    return 0;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Main(argc, argv);
}
