#include "ui/qt/qt_program.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <exception>

#include "ui/qt/qt_platform.h"
#include "ui/qt/text.h"

namespace ui::qt {

int RunQtProgram(int& argc, char** argv, int (*run)(Platform& platform)) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmora")));
    try {
        QtPlatform platform;
        return run(platform);
    } catch (const std::exception& error) {
        // The window could not be made: say why rather than vanish.
        QMessageBox::critical(nullptr, QStringLiteral("velmora"), ToQString(error.what()));
        return 1;
    }
}

}  // namespace ui::qt
