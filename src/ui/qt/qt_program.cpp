#include "ui/qt/qt_program.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <csignal>
#include <exception>
#include <string>
#include <vector>

#include "ui/qt/qt_platform.h"
#include "ui/qt/text.h"

namespace ui::qt {

int RunQtProgram(int& argc, char** argv, int (*run)(Platform& platform)) {
    int result = 0;
    int ending_signal = 0;
    {
        QApplication application(argc, argv);
        QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmora")));
        // Qt's own texts (the open dialog, the OK button) in the user's language, as the
        // system's dialogs are on Windows; they stay English where the translations are not
        // installed.
        QTranslator qt_texts;
        if (qt_texts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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

}  // namespace ui::qt
