#pragma once

#include <string>

#include "fake/call_log.h"
#include "fake/fake_application.h"
#include "fake/fake_shell.h"
#include "ui/platform.h"

namespace velmora::fake {

// The whole platform layer in memory, for driving the window logic without a window system.
// By default it reads paths as this system does, since the tests use real files: split at "/",
// names in another letter case different files natively; split at "\\" and ":", letter case
// ignored on Windows. SetPathDelimiters and SetNamesIgnoreAsciiCase change that.
class FakePlatform : public ui::Platform {
  public:
    FakePlatform() : application_(log_), shell_(log_) {}

    ui::Application& App() override { return application_; }
    ui::Shell& SystemShell() override { return shell_; }
    bool IsPathDelimiter(char c) const override;
    bool NamesIgnoreAsciiCase() const override { return ignore_case_; }

    FakeApplication& AppFake() { return application_; }
    FakeShell& ShellFake() { return shell_; }
    CallLog& Log() { return log_; }

    void SetPathDelimiters(std::string delimiters) { delimiters_ = std::move(delimiters); }
    void SetNamesIgnoreAsciiCase(bool ignore) { ignore_case_ = ignore; }

  private:
    CallLog log_;
    FakeApplication application_;
    FakeShell shell_;
#ifdef _WIN32
    std::string delimiters_ = "\\:";
    bool ignore_case_ = true;
#else
    std::string delimiters_ = "/";
    bool ignore_case_ = false;
#endif
};

}  // namespace velmora::fake
