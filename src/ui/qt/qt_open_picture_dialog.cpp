#include "ui/qt/qt_open_picture_dialog.h"

#include <QFile>
#include <QGridLayout>

#include "ui/qt/name_filters.h"

namespace ui::qt {

QtOpenPictureDialog::QtOpenPictureDialog(QWidget* owner, const OpenDialogLayout& layout)
    : owner_(owner), layout_(layout) {}

QtOpenPictureDialog::~QtOpenPictureDialog() {
    if (owner_ != nullptr) {
        delete dialog_;
    }
}

void QtOpenPictureDialog::Build() {
    dialog_ = new QFileDialog(owner_);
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
    for (const QString& path : dialog_->selectedFiles()) {
        const QByteArray name = QFile::encodeName(path);
        files_.emplace_back(name.constData(), static_cast<std::size_t>(name.size()));
    }
    return true;
}

}  // namespace ui::qt
