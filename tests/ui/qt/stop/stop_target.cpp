// The Linux program as it starts (its main routine, its window, its message loop), with the user
// played by a timer: once the photos of the command line are in (the title counts them), it
// presses "清除隐私" and says so on the standard output with a line "clearing". When the
// program's loop has ended it writes "opened N", the number of web pages opened, before the
// program ends as its main routine ends it. Built only for the tests, which stop it with signals.
#include <QTimer>

#include <cstdio>

#include "form/run_velmora.h"
#include "running_window.h"
#include "ui/qt/qt_program.h"
#include "url_recorder.h"

namespace {

using namespace velmora;

int RunAndClear(ui::Platform& platform) {
    test::UrlRecorder browser;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        QWidget* window = test::RunningWindow();
        if (window == nullptr || window->windowTitle() == QStringLiteral("Velmora")) {
            return;
        }
        poll.stop();
        std::printf("clearing\n");
        std::fflush(stdout);
        test::ClickButton(*window, "btnRemoveExif");
    });
    poll.start(5);
    const int result = form::RunVelmora(platform);
    std::printf("opened %zu\n", browser.Opened().size());
    std::fflush(stdout);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    return velmora::ui::qt::RunQtProgram(argc, argv, RunAndClear);
}
