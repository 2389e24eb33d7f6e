// The main routine of the Qt front end's tests: GoogleTest over a QApplication. Without a
// platform chosen by the environment the widgets are real but drawn off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include <memory>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Listing the tests needs no application (nor its fonts and plug-ins).
    std::unique_ptr<QApplication> application;
    if (!GTEST_FLAG_GET(list_tests)) {
        application = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
