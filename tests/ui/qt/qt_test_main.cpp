// The main routine of the Qt front end's tests: GoogleTest over a QApplication. Without a
// platform chosen by the environment the widgets are real but drawn off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt keeps settings of its own between runs (the file dialog its sizes and last folders):
    // each run starts from none, as on a machine where the program never ran, so that no
    // earlier run, test or user changes what a test sees.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    // Listing the tests needs no application (nor its fonts and plug-ins).
    std::unique_ptr<QApplication> application;
    if (!GTEST_FLAG_GET(list_tests)) {
        application = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
