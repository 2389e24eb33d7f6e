#pragma once

#include <windows.h>

#include "ui/platform.h"
#include "ui/win/win32_application.h"
#include "ui/win/win32_shell.h"

namespace velmora::ui::win {

// The Windows front end: the application object and the shell, with COM and the common
// controls made ready for them.
class Win32Platform : public Platform {
  public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Application& App() override { return application_; }
    Shell& SystemShell() override { return shell_; }
    bool IsPathDelimiter(char c) const override { return c == '\\' || c == ':'; }
    bool NamesIgnoreAsciiCase() const override { return true; }

    Win32Application& Win32App() { return application_; }

  private:
    bool com_ready_;
    Win32Application application_;
    Win32Shell shell_;
};

}  // namespace velmora::ui::win
