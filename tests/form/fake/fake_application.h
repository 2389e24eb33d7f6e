#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake/call_log.h"
#include "fake/event_boundary.h"
#include "fake/fake_drop.h"
#include "fake/fake_form.h"
#include "ui/application.h"

namespace velmora::fake {

// The application object. Forms it builds are FakeForms; the first one is the main form.
// Messages delivered through the hook, and every event of the fake components, pass the event
// boundary, which hands an escaping error to the handler set by SetOnException. Error boxes
// are recorded with text and caption, and the main form's caption at the time.
class FakeApplication : public ui::Application {
  public:
    struct ErrorBox {
        std::string text;
        std::string caption;
        std::string window_caption;  // the main form's caption while the box was up
    };

    // Forms it builds must be gone before it goes.
    explicit FakeApplication(CallLog& log) : log_(log) {}
    FakeApplication(const FakeApplication&) = delete;
    FakeApplication& operator=(const FakeApplication&) = delete;

    std::string ExeName() const override { return exe_name_; }
    std::unique_ptr<ui::Form> CreateForm(const ui::FormLayout& layout) override;
    void SetOnMessage(ui::MessageHook hook) override;
    void SetOnException(ui::ErrorHandler handler) override;
    // Queues the command line given to SetCommandLine as a drop on target; Run delivers it
    // first, as the message loop would.
    void DropCommandLine(ui::Window& target) override;
    // Delivers the queued command-line drop, then runs the script given to SetRunScript, as the
    // user's session in the message loop, and then closes the main form unless the script did.
    void Run() override;
    // Runs the script given to SetPumpScript: the events that arrive while work runs.
    void ProcessMessages() override;
    void ReportError(const std::exception& error) override { boundary_.Report(error); }
    void ShowErrorBox(const std::string& text, const std::string& caption) override;

    void SetExeName(std::string name) { exe_name_ = std::move(name); }
    void SetRunScript(std::function<void()> script) { run_script_ = std::move(script); }
    void SetPumpScript(std::function<void()> script) { pump_script_ = std::move(script); }
    void SetCommandLine(std::vector<std::string> paths) { command_line_ = std::move(paths); }

    // A message taken from the queue: the hook sees it first. Answers the hook's Handled.
    bool Deliver(ui::AppMessage& message);
    // Files dropped on a window (nullptr: a window that is not ours).
    bool DropFiles(FakeDrop& drop, ui::Window* target);

    // The main form; raises std::logic_error while there is none.
    FakeForm& MainForm();
    bool HasMessageHook() const { return static_cast<bool>(hook_); }
    bool HasErrorHandler() const { return has_error_handler_; }
    const std::vector<ErrorBox>& ErrorBoxes() const { return error_boxes_; }
    // Errors that crossed the boundary with no error handler to take them.
    const std::vector<std::string>& UncaughtErrors() const { return boundary_.Uncaught(); }
    EventBoundary& Boundary() { return boundary_; }
    int RunCalls() const { return run_calls_; }
    int ProcessMessagesCalls() const { return pump_calls_; }

  private:
    CallLog& log_;
    EventBoundary boundary_;
#ifdef _WIN32
    std::string exe_name_ = "C:\\Program Files\\Velmora\\VELMORA.EXE";
#else
    std::string exe_name_ = "/opt/velmora/VELMORA.EXE";
#endif
    FakeForm* main_form_ = nullptr;
    ui::MessageHook hook_;
    bool has_error_handler_ = false;
    std::function<void()> run_script_;
    std::function<void()> pump_script_;
    std::vector<std::string> command_line_;
    ui::Window* command_line_target_ = nullptr;
    std::vector<ErrorBox> error_boxes_;
    int run_calls_ = 0;
    int pump_calls_ = 0;
};

}  // namespace velmora::fake
