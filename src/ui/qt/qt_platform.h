#pragma once

#include "ui/platform.h"
#include "ui/qt/qt_application.h"
#include "ui/qt/qt_shell.h"

namespace velmora::ui::qt {

// The Linux front end on Qt Widgets. A QApplication must exist before it is made and outlive it.
// Narrow strings are UTF-8, a path is the bytes of the system's name, and "/" separates folders.
class QtPlatform : public Platform {
  public:
    QtPlatform() = default;

    Application& App() override { return application_; }
    Shell& SystemShell() override { return shell_; }
    bool IsPathDelimiter(char c) const override { return c == '/'; }
    bool NamesIgnoreAsciiCase() const override { return false; }

    QtApplication& QtApp() { return application_; }

  private:
    QtApplication application_;
    QtShell shell_;
};

}  // namespace velmora::ui::qt
