#include "ui/qt/qt_open_picture_dialog.h"

#include <QFileInfo>
#include <QGridLayout>

#include <stdexcept>

#include "ui/qt/exact_path.h"
#include "ui/qt/name_filters.h"
#include "ui/qt/text.h"

namespace ui::qt {

namespace {

// Qt's dialog confirms only names that exist as their text reads. A name that is no UTF-8 (shown
// with U+FFFD) exists under its bytes only: such names are confirmed without Qt's check, which
// would call them missing, and Execute finds them by their bytes or names them.
class FileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        bool undecodable = false;
        for (const QString& file : selectedFiles()) {
            const QFileInfo info(file);
            if (info.exists() && !info.isDir()) {
                continue;
            }
            if (info.exists() || !file.contains(QChar::ReplacementCharacter)) {
                QFileDialog::accept();  // a folder to open, or a name that is missing
                return;
            }
            undecodable = true;
        }
        if (undecodable) {
            QDialog::accept();
        } else {
            QFileDialog::accept();
        }
    }
};

}  // namespace

QtOpenPictureDialog::QtOpenPictureDialog(QWidget* owner, const OpenDialogLayout& layout,
                                         ErrorBoundary& errors)
    : owner_(owner), layout_(layout), errors_(errors) {}

QtOpenPictureDialog::~QtOpenPictureDialog() {
    if (owner_ != nullptr) {
        delete dialog_;
    }
}

void QtOpenPictureDialog::Build() {
    dialog_ = new FileDialog(owner_);
    dialog_->setObjectName(QString::fromStdString(layout_.name));
    dialog_->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setFileMode(layout_.allow_multi_select ? QFileDialog::ExistingFiles
                                                    : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(layout_.filter);
    dialog_->setNameFilters(filters);
    if (layout_.filter_index >= 1 && layout_.filter_index <= filters.size()) {
        dialog_->selectNameFilter(filters[layout_.filter_index - 1]);
    }
    if (!layout_.enable_sizing) {
        dialog_->setSizeGripEnabled(false);
    }
    // Qt's dialog lays itself out on a grid: the pane goes in a column of its own to the right.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout())) {
        auto* preview = new PicturePreview(dialog_);
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1, Qt::AlignTop);
        QObject::connect(dialog_, &QFileDialog::currentChanged, preview,
                         [preview](const QString& path) { preview->Show(path); });
    }
}

bool QtOpenPictureDialog::Execute() {
    if (dialog_ == nullptr) {
        Build();
    }
    if (dialog_->exec() != QDialog::Accepted) {
        return false;
    }
    files_.clear();
    std::string unknown;
    for (const QString& path : dialog_->selectedFiles()) {
        if (const std::optional<std::string> exact = ExactPath(path)) {
            files_.push_back(*exact);
        } else {
            unknown += "\n\"" + ToStdString(path) + "\"";
        }
    }
    if (!unknown.empty()) {
        errors_.Report(std::runtime_error(
            "无法准确找到以下照片（名字不是 UTF-8 编码的文件在对话框里只能按显示的名字查找，"
            "而这个名字找不到或对应不止一个文件），未作任何改动；请把照片从文件夹直接拖到列表"
            "里：" +
            unknown));
    }
    return true;
}

}  // namespace ui::qt
