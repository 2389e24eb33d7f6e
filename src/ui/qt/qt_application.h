#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "ui/application_base.h"
#include "ui/qt/drop_targets.h"
#include "ui/qt/form_widget.h"

namespace velmora::ui::qt {

// The application object over the running QApplication. An application-wide event filter plays
// the message hook: files dropped on one of our windows reach the hook as a DropFiles message,
// and the widget never sees the drop. Other events are not passed to the hook: the window logic
// looks only at drops.
//
// The drop itself is accepted at once and the message follows from the event queue, as
// WM_DROPFILES does on Windows: the file manager gets its answer before any photo is examined,
// so an error box or a long intake never leaves it waiting for the drag to finish.
//
// The end of the session, as Windows tells it with WM_ENDSESSION: SIGTERM, SIGINT or SIGHUP
// while the message loop runs (Run catches them), or the session manager's request to quit (it
// reaches the application as a Quit event while the main window is open). The main form's session
// handler runs, the message loop ends, and the program ends with it; the window is not closed, so
// the close handler does not run. Since the loop is read only between two photos, the photo in hand
// is finished first.
class QtApplication : public QObject, public ApplicationBase {
  public:
    QtApplication();
    ~QtApplication() override;
    QtApplication(const QtApplication&) = delete;
    QtApplication& operator=(const QtApplication&) = delete;

    std::string ExeName() const override;
    std::unique_ptr<Form> CreateForm(const FormLayout& layout) override;
    void DropCommandLine(Window& target) override;
    void Run() override;
    void ProcessMessages() override;
    // The paths the program was started with, as the system passed them (bytes), Qt's own
    // options taken out; DropCommandLine hands them over.
    void SetCommandLine(std::vector<std::string> paths) { command_line_ = std::move(paths); }
    // A critical message box owned by the main window, modal to it. Once the session has ended
    // the text goes to the standard error instead: nobody is left to read a box.
    void ShowErrorBox(const std::string& text, const std::string& caption) override;
    // The signal that ended the session, or 0 (none, or the session manager).
    int EndingSignal() const { return ending_signal_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Dropped(QObject* target, QEvent* event);
    void Deliver(const QPointer<const QObject>& target, std::vector<std::string> names);
    // The session ends: by signal, or 0 for the session manager.
    void EndSession(int signal);

    DropTargets drop_targets_;
    std::vector<std::string> command_line_;
    bool has_main_form_ = false;
    QPointer<FormWidget> main_widget_;
    bool running_ = false;  // inside Run
    bool session_ended_ = false;
    int ending_signal_ = 0;
};

}  // namespace velmora::ui::qt
