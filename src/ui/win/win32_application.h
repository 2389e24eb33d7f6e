#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/application_base.h"
#include "ui/win/stop_box.h"
#include "ui/win/window_registry.h"

namespace velmora::ui::win {

// The application object: builds forms, runs the thread's message loop with the message hook
// in front of dispatching, and hands every error that escapes window logic to one handler.
class Win32Application : public ApplicationBase {
  public:
    // Before a handler is set (the window is still being built) the system's stop box tells of
    // an error.
    explicit Win32Application(HINSTANCE instance)
        : ApplicationBase([](const std::exception& error) { ShowStopBox(error.what(), nullptr); }),
          instance_(instance) {}

    std::string ExeName() const override;
    std::unique_ptr<Form> CreateForm(const FormLayout& layout) override;
    void DropCommandLine(Window& target) override;
    void Run() override;
    // Handles every message already waiting, as Run would, and returns. Nothing is handled once
    // the loop has been told to end.
    void ProcessMessages() override;
    // The command line the program was started with, as the system gives it
    // (GetCommandLineW): DropCommandLine hands over the paths in it.
    void SetCommandLine(std::wstring command_line) { command_line_ = std::move(command_line); }
    void ShowErrorBox(const std::string& text, const std::string& caption) override;

  private:
    void Dispatch(MSG& message);

    HINSTANCE instance_;
    std::wstring command_line_;
    WindowRegistry windows_;
    bool has_main_form_ = false;
    bool terminated_ = false;
};

}  // namespace velmora::ui::win
