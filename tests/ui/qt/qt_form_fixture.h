#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/UnitMain.h"
#include "support/jpeg_fixture.h"
#include "support/stepping_clock.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_platform.h"

namespace velmora::test {

// Runs `action` on the next modal dialog once it is up (from inside its own event loop), so
// that a test can work a dialog that a click opens and blocks on. Fails the test when no modal
// dialog comes up within a few seconds.
void OnNextModal(std::function<void(QWidget& dialog)> action);

// Sends a drop of the given URLs ("file://..." and others) to a widget, as Qt delivers a drop
// from a file manager, in a text/uri-list: through the application, so its event filters see it
// first; then lets the queued work of the drop run.
void DropUrls(QWidget& target, const std::vector<std::string>& urls, QPoint at = QPoint(5, 5));
// The file: URL of a path, its bytes percent-encoded as file managers write them.
std::string FileUrl(const std::string& path);

// Of the photos (ExifJpeg()) that a clearing stopped part-way went through, how many it stripped
// before it stopped, from the first on; every photo after those must be as it was, and each one
// that is not fails the test.
int StrippedBeforeTheStop(const std::vector<std::string>& paths);

// The real main window of the Linux program, built by the real TForm1 on the Qt platform and
// shown (off screen), in a fresh temporary folder; the default error handler installed as the
// program's start-up installs it. SortAscending starts false.
class QtFormFixture : public testing::Test {
  protected:
    QtFormFixture();
    ~QtFormFixture() override;

    std::string Put(const std::string& name, const std::string& bytes);

    ui::qt::QtForm& Window() { return dynamic_cast<ui::qt::QtForm&>(form_->Window()); }
    QTreeWidget& List() { return Window().FindQtListView("lvPicList").Widget(); }
    QWidget& Button(const std::string& name) { return Window().FindQtButton(name).Widget(); }
    void Click(const std::string& button);
    std::string Caption() { return Window().Caption(); }
    // The texts shown in one column, row by row.
    std::vector<std::string> Column(int column);

    TempDir dir_;
    std::unique_ptr<ui::qt::QtPlatform> platform_;
    SteppingClock clock_;  // the window's; the steady clock's time until a test steps it
    std::unique_ptr<form::TForm1> form_;
};

}  // namespace velmora::test
