#include "ui/qt/qt_program.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

#include <csignal>
#include <exception>
#include <string>
#include <vector>

#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_texts.h"
#include "ui/qt/text.h"

namespace velmora::ui::qt {

namespace {

// The program's icon, from the pictures the executable carries as Qt resources under
// ":/icons" (one per size), so that the window has it however the program was started; the
// icon theme's "velmora" where the executable carries none.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        icon.addFile(folder.filePath(name));
    }
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("velmora")) : icon;
}

}  // namespace

int RunQtProgram(int& argc, char** argv, int (*run)(Platform& platform)) {
    int result = 0;
    int ending_signal = 0;
    {
        QApplication application(argc, argv);
        QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
        QApplication::setWindowIcon(ProgramIcon());
        // Qt's own texts (the open dialog, the OK button) in the user's language, as the
        // system's dialogs are on Windows; they stay English where the translations are not
        // installed.
        QtTexts qt_texts;
        if (qt_texts.Load(QLocale::system())) {
            QCoreApplication::installTranslator(&qt_texts);
        }
        try {
            QtPlatform platform;
            // QApplication has taken its own options out of argv: the rest are paths given to
            // the program, as the system passed them.
            platform.QtApp().SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
            result = run(platform);
            ending_signal = platform.QtApp().EndingSignal();
        } catch (const std::exception& error) {
            // The window could not be made: say why rather than vanish.
            QMessageBox::critical(nullptr, QStringLiteral("velmora"), ToQString(error.what()));
            result = 1;
        }
    }
    if (ending_signal != 0) {
        // The work is stopped and everything is put away: the program now ends as the signal
        // ends a program that does not catch it, so that whoever sent it (a shell, the session)
        // sees what ended it.
        std::signal(ending_signal, SIG_DFL);
        std::raise(ending_signal);
    }
    return result;
}

}  // namespace velmora::ui::qt
