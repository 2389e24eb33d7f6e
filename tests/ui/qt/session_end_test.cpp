// The end of the session on Linux, as Windows tells it with WM_ENDSESSION: SIGTERM, SIGINT,
// SIGHUP, or the session manager's request to quit, arriving while "清除隐私" runs. The photo in
// hand is finished, no other is started, and the program ends without closing its window (no
// closing page), by the program's own start-up and message loop.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "form/run_velmora.h"
#include "qt_form_fixture.h"
#include "running_window.h"
#include "support/param_name.h"
#include "url_recorder.h"

namespace velmora::test {

using namespace form;

namespace {

struct EndCase {
    const char* name;
    int signal;  // 0: the session manager's request to quit
};

void PrintTo(const EndCase& value, std::ostream* out) {
    *out << value.name;
}

class SessionEnd : public testing::TestWithParam<EndCase> {};

TEST_P(SessionEnd, DuringClearingStopsAfterThePhotoInHandAndEndsWithoutClosingPage) {
    constexpr int kPhotos = 400;
    TempDir dir;
    std::vector<std::string> paths;
    for (int i = 0; i < kPhotos; ++i) {
        paths.push_back(dir / ("p" + std::to_string(i) + ".jpg"));
        WriteFile(paths.back(), ExifJpeg());
    }
    UrlRecorder browser;
    SteppingClock clock;
    clock.Step(TForm1::kMessageInterval);
    ui::qt::QtPlatform platform;
    platform.QtApp().SetCommandLine(paths);
    const int signal = GetParam().signal;
    // How the session ends, once "清除隐私" has begun and first reads its messages.
    const auto end = [signal] {
        if (signal != 0) {
            std::raise(signal);
        } else {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        }
    };
    // Once the command line's photos are in (the title counts them), "清除隐私" is pressed, with
    // the window reading its messages before every photo, however fast the disk; the session
    // ends once the first photo is stripped, so the work is truly in hand.
    const std::string stripped = Soi() + Body();
    bool ended = false;
    QTimer ender;
    QObject::connect(&ender, &QTimer::timeout, [&] {
        if (!ended && ReadFile(paths.front()) == stripped) {
            ended = true;
            end();
        }
    });
    bool pressed = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = RunningWindow();
        if (window == nullptr) {
            return;
        }
        if (waited.elapsed() > 30000) {
            poll.stop();
            ADD_FAILURE() << "the window never ended";
            window->close();
            return;
        }
        if (pressed || window->windowTitle().toStdString() != Title(kPhotos, kPhotos)) {
            return;
        }
        pressed = true;
        ender.start(0);
        ClickButton(*window, "btnRemoveExif");
    });
    poll.start(10);

    EXPECT_EQ(RunVelmora(platform, clock.Reading()), 0);

    EXPECT_TRUE(pressed);
    EXPECT_EQ(platform.QtApp().EndingSignal(), signal);
    EXPECT_TRUE(browser.Opened().empty()) << browser.Opened().front();
    const int done = StrippedBeforeTheStop(paths);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, kPhotos) << "the clearing ran to the end before the end was read";
    std::printf("[ figures  ] ended after %d of %d photos\n", done, kPhotos);
}

INSTANTIATE_TEST_SUITE_P(Ends, SessionEnd,
                         testing::Values(EndCase{"SessionManager", 0}, EndCase{"Sigterm", SIGTERM},
                                         EndCase{"Sigint", SIGINT}, EndCase{"Sighup", SIGHUP}),
                         RowName());

}  // namespace
}  // namespace velmora::test
