#pragma once

#include <cstddef>
#include <string>

#include "fake/call_log.h"
#include "fake/fake_application.h"
#include "fake/fake_shell.h"
#include "ui/platform.h"

namespace velmora::fake {

// The narrow encoding the fake platform reads paths in.
enum class CodePage {
    Utf8,  // as on Linux
    Cp936  // Simplified Chinese ANSI: a byte 0x81-0xFE leads a two-byte character
};

// The whole platform layer in memory, for driving the window logic without a window system.
// By default it reads paths as this system does, since the tests use real files: UTF-8 split
// at "/" natively, code page 936 split at "\\" and ":" on Windows. SetCodePage and
// SetPathDelimiters change that.
class FakePlatform : public ui::Platform {
  public:
    FakePlatform() : application_(log_), shell_(log_) {}

    ui::Application& App() override { return application_; }
    ui::Shell& SystemShell() override { return shell_; }
    std::size_t CharLength(const std::string& text, std::size_t pos) const override;
    bool IsPathDelimiter(char c) const override;

    FakeApplication& AppFake() { return application_; }
    FakeShell& ShellFake() { return shell_; }
    CallLog& Log() { return log_; }

    void SetCodePage(CodePage code_page) { code_page_ = code_page; }
    void SetPathDelimiters(std::string delimiters) { delimiters_ = std::move(delimiters); }

  private:
    CallLog log_;
    FakeApplication application_;
    FakeShell shell_;
#ifdef _WIN32
    CodePage code_page_ = CodePage::Cp936;
    std::string delimiters_ = "\\:";
#else
    CodePage code_page_ = CodePage::Utf8;
    std::string delimiters_ = "/";
#endif
};

}  // namespace velmora::fake
