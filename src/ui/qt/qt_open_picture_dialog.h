#pragma once

#include <QFileDialog>
#include <QPointer>

#include <string>
#include <vector>

#include "ui/error_boundary.h"
#include "ui/form_layout.h"
#include "ui/open_picture_dialog.h"
#include "ui/qt/picture_preview.h"

namespace velmora::ui::qt {

// Qt's own file dialog (not the desktop's, so that it can host the picture pane), modal to the
// window, made once and kept, so it opens again in the folder it was left in.
//
// The dialog shows names decoded as UTF-8. A picked name that is no UTF-8 is found again by its
// bytes (ExactPath); one that cannot be told from another name that reads alike is named in an
// error box and left out of Files, so nothing is done to a file the user did not pick.
class QtOpenPictureDialog : public OpenPictureDialog {
  public:
    QtOpenPictureDialog(QWidget* owner, const OpenDialogLayout& layout, ErrorBoundary& errors);
    ~QtOpenPictureDialog() override;
    QtOpenPictureDialog(const QtOpenPictureDialog&) = delete;
    QtOpenPictureDialog& operator=(const QtOpenPictureDialog&) = delete;

    bool Execute() override;
    std::vector<std::string> Files() const override { return files_; }

  private:
    void Build();

    QPointer<QWidget> owner_;
    OpenDialogLayout layout_;
    ErrorBoundary& errors_;
    QFileDialog* dialog_ = nullptr;  // owned by owner_
    std::vector<std::string> files_;
};

}  // namespace velmora::ui::qt
