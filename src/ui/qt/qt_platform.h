#pragma once

#include <cstddef>
#include <string>

#include "ui/platform.h"
#include "ui/qt/qt_application.h"
#include "ui/qt/qt_shell.h"

namespace ui::qt {

// The Linux front end on Qt Widgets. A QApplication must exist before it is made and outlive it.
// Narrow strings are UTF-8 and "/" separates folders.
class QtPlatform : public Platform {
  public:
    QtPlatform() = default;

    Application& App() override { return application_; }
    Shell& SystemShell() override { return shell_; }
    std::size_t CharLength(const std::string& text, std::size_t pos) const override;
    bool IsPathDelimiter(char c) const override { return c == '/'; }

    QtApplication& QtApp() { return application_; }

  private:
    QtApplication application_;
    QtShell shell_;
};

}  // namespace ui::qt
