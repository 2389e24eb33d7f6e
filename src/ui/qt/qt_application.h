#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "ui/application_base.h"
#include "ui/qt/drop_targets.h"

namespace ui::qt {

// The application object over the running QApplication. An application-wide event filter plays
// the message hook: files dropped on one of our windows reach the hook as a DropFiles message,
// and the widget never sees the drop. Other events are not passed to the hook: the window logic
// looks only at drops.
//
// The drop itself is accepted at once and the message follows from the event queue, as
// WM_DROPFILES does on Windows: the file manager gets its answer before any photo is examined,
// so an error box or a long intake never leaves it waiting for the drag to finish.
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
    // A critical message box owned by the main window, modal to it.
    void ShowErrorBox(const std::string& text, const std::string& caption) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Dropped(QObject* target, QEvent* event);
    void Deliver(const QPointer<const QObject>& target, std::vector<std::string> names);

    DropTargets drop_targets_;
    std::vector<std::string> command_line_;
    bool has_main_form_ = false;
    QPointer<QWidget> main_widget_;
};

}  // namespace ui::qt
