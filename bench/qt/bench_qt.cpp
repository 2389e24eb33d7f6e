// The Linux program's window (TForm1 on the Qt front end, real widgets, drawn off screen unless
// QT_QPA_PLATFORM says otherwise): intake by a drop, clearing and sorting, in time per row at
// 1,000 and 10,000 photos, beside a floor that makes the same engine calls without the window.
// The difference is the window's own cost per row, which should stay flat as the list grows.
// Last, the longest the window goes without reading its events while one drop of every photo and
// one clearing run. Prints figures; it aborts only when a result is wrong.
//
// bench_qt [--dir PARENT] [--rounds N]
//   --dir     where the temporary photos go (default TMPDIR or /tmp)
//   --rounds  samples per figure (default 5); each figure is the median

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
#include <vector>

#include "bench_clock.h"
#include "bench_files.h"
#include "bench_options.h"
#include "form/UnitMain.h"
#include "form/sort_order.h"
#include "form_floor.h"
#include "photo_folder.h"
#include "row_samples.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_platform.h"

namespace velmora::bench {
namespace {

constexpr int kSizes[] = {1000, 10000};
constexpr int kRowsPerSample = 20000;  // smaller lists are run again until a sample has these
constexpr std::size_t kPhotoSize = 200;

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

void CheckListed(QtSession& session, int count) {
    if (session.List().topLevelItemCount() != count || session.Form().PicCount() != count ||
        session.Form().FoundCount != (count + 1) / 2) {
        Fail("intake of " + std::to_string(count) +
             " photos came out wrong: " + std::to_string(session.List().topLevelItemCount()) +
             " rows, " + std::to_string(session.Form().FoundCount) + " found");
    }
}

void PrintHeader(const char* title, int rounds) {
    std::printf("\n%s\n  median of %d samples of at least %d rows; ns per row\n", title, rounds,
                kRowsPerSample);
    std::printf("  %8s %10s %10s %13s %9s\n", "rows", "window", "floor", "window-floor",
                "vs first");
}

void PrintLine(int rows, double window, double floor, double& first_own) {
    const double own = window - floor;
    if (first_own == 0) {
        first_own = own;
    }
    std::printf("  %8d %10.0f %10.0f %13.0f %8.2fx\n", rows, window, floor, own, own / first_own);
}

void BenchIntake(const PhotoFolder& folder, int rounds) {
    PrintHeader(
        "Intake by a drop on the list: a row per photo ('vs first' compares the window's "
        "own cost)",
        rounds);
    double first_own = 0;
    for (const int count : kSizes) {
        const std::vector<std::string> paths = folder.First(count);
        const std::unique_ptr<QMimeData> data = DropData(paths);
        const auto [window, floor] = TimeSideBySide(
            rounds, count, kRowsPerSample, [&](Sample& window_sample, Sample& floor_sample) {
                floor_sample.Time([&] { IntakeFloor(paths); });
                QtSession session;
                window_sample.Time([&] { session.Drop(*data); });
                CheckListed(session, count);
            });
        PrintLine(count, window.wall, floor.wall, first_own);
    }
}

void BenchClear(const PhotoFolder& folder, int rounds) {
    PrintHeader("\"清除隐私\": both passes over every row, the title after every row", rounds);
    double first_own = 0;
    for (const int count : kSizes) {
        const std::vector<std::string> paths = folder.First(count);
        const std::unique_ptr<QMimeData> data = DropData(paths);
        const auto [window, floor] = TimeSideBySide(
            rounds, count, kRowsPerSample, [&](Sample& window_sample, Sample& floor_sample) {
                folder.Restore(count);
                floor_sample.Time([&] { ClearFloor(paths); });
                folder.Restore(count);
                QtSession session;
                session.Drop(*data);
                CheckListed(session, count);
                window_sample.Time([&] { session.RemoveExif(); });
                if (session.Form().FoundCount != 0) {
                    Fail("clearing " + std::to_string(count) + " photos came out wrong");
                }
            });
        PrintLine(count, window.wall, floor.wall, first_own);
    }
    folder.Restore(kSizes[std::size(kSizes) - 1]);
}

// The same comparisons without the window: the rows' names sorted with the window logic's
// comparison and the same stable sort.
void SortFloor(std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareText(a, b) > 0;
    });
}

void BenchSort(const PhotoFolder& folder, int rounds) {
    PrintHeader("Sorting: rows in random order, a click on \"文件名\" (descending)", rounds);
    std::mt19937 random(20261213);
    double first_own = 0;
    for (const int count : kSizes) {
        std::vector<std::string> paths = folder.First(count);
        const auto [window, floor] = TimeSideBySide(
            rounds, count, kRowsPerSample, [&](Sample& window_sample, Sample& floor_sample) {
                std::shuffle(paths.begin(), paths.end(), random);
                std::vector<std::string> names;
                for (const std::string& path : paths) {
                    names.push_back(path.substr(path.rfind('/') + 1));
                }
                floor_sample.Time([&] { SortFloor(names); });
                QtSession session;
                session.Drop(*DropData(paths));
                CheckListed(session, count);
                SortAscending = false;  // one direction for the whole process: descending now
                window_sample.Time([&] { session.ClickColumn(0); });
                const QTreeWidget& list = session.List();
                for (int i = 1; i < count; ++i) {
                    if (list.topLevelItem(i - 1)->text(0) < list.topLevelItem(i)->text(0)) {
                        Fail("the rows are not in descending order of name");
                    }
                }
            });
        PrintLine(count, window.wall, floor.wall, first_own);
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

void BenchWait(const PhotoFolder& folder) {
    std::printf("\nLongest time without reading events (a timer due every 5 ms), ms\n");
    std::printf("  %8s %12s %12s\n", "rows", "one drop", "清除隐私");
    for (const int count : kSizes) {
        folder.Restore(count);
        const std::unique_ptr<QMimeData> data = DropData(folder.First(count));
        QtSession session;
        const double intake = LongestWithoutEvents([&] { session.Drop(*data); });
        CheckListed(session, count);
        const double clearing = LongestWithoutEvents([&] { session.RemoveExif(); });
        if (session.Form().FoundCount != 0) {
            Fail("clearing " + std::to_string(count) + " photos came out wrong");
        }
        std::printf("  %8d %12.1f %12.1f\n", count, intake, clearing);
    }
    folder.Restore(kSizes[std::size(kSizes) - 1]);
}

int Main(int argc, char** argv) {
    Options options;
    options.rounds = 5;
    if (!ReadOptions(argc, argv, "bench_qt [--dir PARENT] [--rounds N]", options)) {
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const auto start = Clock::now();
    const PhotoFolder folder(options.dir, kSizes[std::size(kSizes) - 1], kPhotoSize);
    std::printf("%zu photos of %zu bytes, half with Exif, in %s (%s); Qt platform %s\n",
                folder.Photos().size(), kPhotoSize, folder.Path().c_str(),
                FileSystemName(folder.Path()).c_str(),
                QGuiApplication::platformName().toUtf8().constData());
    std::printf(
        "window: TForm1 on the Qt front end, events settled after each action; floor: the "
        "engine's own calls\n(FileExists and ProcessExif), or the sort of the names alone, "
        "without the window\n");
    BenchIntake(folder, options.rounds);
    BenchClear(folder, options.rounds);
    BenchSort(folder, options.rounds);
    BenchWait(folder);
    std::printf("\nThis run: %.1f s\n", SecondsSince(start));
    return 0;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Main(argc, argv);
}
