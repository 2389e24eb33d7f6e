#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/error_boundary.h"
#include "ui/form.h"
#include "ui/form_layout.h"
#include "ui/named_component.h"
#include "ui/qt/drop_targets.h"
#include "ui/qt/form_widget.h"
#include "ui/qt/launcher_progress.h"
#include "ui/qt/qt_button.h"
#include "ui/qt/qt_image_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_list_view.h"
#include "ui/qt/qt_open_picture_dialog.h"

namespace velmora::ui::qt {

// A form built from a FormLayout: a fixed-size top-level window whose client area has the
// layout's size, with the layout's components in place, centred on the screen when shown.
class QtForm : public Form {
  public:
    QtForm(const FormLayout& layout, ErrorBoundary& errors, DropTargets& drop_targets, bool main);
    ~QtForm() override;
    QtForm(const QtForm&) = delete;
    QtForm& operator=(const QtForm&) = delete;

    void AcceptDroppedFiles() override;
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    Button& FindButton(const std::string& name) override { return Named(buttons_, name); }
    Label& FindLabel(const std::string& name) override { return Named(labels_, name); }
    ListView& FindListView(const std::string& name) override { return Named(list_views_, name); }
    ImageList& FindImageList(const std::string& name) override { return Named(image_lists_, name); }
    OpenPictureDialog& FindOpenDialog(const std::string& name) override {
        return Named(open_dialogs_, name);
    }
    void SetOnCloseQuery(std::function<void(bool&)> handler) override {
        on_close_query_ = std::move(handler);
    }
    void SetOnClose(std::function<void()> handler) override { on_close_ = std::move(handler); }
    // The application calls the handler when a signal or the session manager ends the program
    // (see QtApplication).
    void SetOnSessionEnd(std::function<void()> handler) override;
    void Show() override;
    void Close() override;
    // The busy pointer over the form and its controls; the link label keeps its hand, since it
    // still opens its page. The end of the work takes its progress away.
    void SetBusy(bool busy) override;
    // On the program's entry in the desktop's task manager or dock, for the main form only (the
    // entry stands for the program).
    void SetProgress(int done, int total) override;

    FormWidget& Widget() { return *widget_; }
    QtButton& FindQtButton(const std::string& name) { return Named(buttons_, name); }
    QtLabel& FindQtLabel(const std::string& name) { return Named(labels_, name); }
    QtListView& FindQtListView(const std::string& name) { return Named(list_views_, name); }

  private:
    bool MayClose();
    void Closing();
    void SetTabOrder(const FormLayout& layout);

    ErrorBoundary& errors_;
    DropTargets& drop_targets_;
    bool main_;
    std::unique_ptr<FormWidget> widget_;  // destroyed last: it owns the controls' widgets
    std::map<std::string, std::unique_ptr<QtImageList>> image_lists_;
    std::map<std::string, std::unique_ptr<QtButton>> buttons_;
    std::map<std::string, QtLabel*> labels_;  // widgets owned by widget_
    std::map<std::string, std::unique_ptr<QtListView>> list_views_;
    std::map<std::string, std::unique_ptr<QtOpenPictureDialog>> open_dialogs_;
    std::function<void(bool&)> on_close_query_;
    std::function<void()> on_close_;
    std::unique_ptr<LauncherProgress> progress_;  // made at the first progress shown
};

}  // namespace velmora::ui::qt
