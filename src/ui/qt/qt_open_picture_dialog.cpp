#include "ui/qt/qt_open_picture_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include <algorithm>

#include <stdexcept>

#include "ui/qt/exact_path.h"
#include "ui/qt/name_filters.h"
#include "ui/qt/text.h"

namespace velmora::ui::qt {

namespace {

// Room for this many average characters of a folder in the look-in box.
constexpr int kLookInCharacters = 48;

// What the file list's type column reads for a photo: the MIME database's own name for JPEG
// images in the user's language, which is what the dialog's model shows for every .jpg and
// .jpeg file it lists. (Asking the icon provider about a file that does not exist gets
// "Unknown", a shorter text.)
QString JpegTypeText() {
    const QMimeType jpeg = QMimeDatabase().mimeTypeForName(QStringLiteral("image/jpeg"));
    return jpeg.comment().isEmpty() ? jpeg.name() : jpeg.comment();
}

// The widths the file list's columns need for what a photo folder holds: a camera's file
// name, a size in megabytes, the type and a date, in the user's language.
void SizeColumns(QTreeView& tree) {
    QHeaderView& header = *tree.header();
    const QFontMetrics metrics(tree.font());
    const int padding = 2 * metrics.averageCharWidth();
    const QLocale locale;
    const QString samples[] = {
        QStringLiteral("IMG_20261231_235959.jpg"), locale.formattedDataSize(999'900'000),
        JpegTypeText(),
        locale.toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59)), QLocale::ShortFormat)};
    const int icon = tree.iconSize().isValid() ? tree.iconSize().width() : metrics.height();
    for (int column = 0; column < header.count() && column < 4; ++column) {
        const int text = metrics.horizontalAdvance(samples[column]) + padding +
                         (column == 0 ? icon + padding : 0);
        header.resizeSection(
            column, std::max({header.sectionSize(column), header.sectionSizeHint(column), text}));
    }
}

int LookInDeficit(const QComboBox& look_in) {
    QStyleOptionComboBox option;
    option.initFrom(&look_in);
    const QRect field = look_in.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, &look_in);
    const int wanted =
        kLookInCharacters * look_in.fontMetrics().averageCharWidth() + look_in.iconSize().width();
    return wanted - field.width();
}

int ColumnsDeficit(const QTreeView& tree) {
    const QHeaderView& header = *tree.header();
    int used = 0;
    for (int column = 0; column < header.count(); ++column) {
        used += header.isSectionHidden(column) ? 0 : header.sectionSize(column);
    }
    // Room for the vertical scroll bar, which a long folder shows.
    const int scroll_bar = tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
    return used + scroll_bar - tree.viewport()->width();
}

// Qt's dialog opens at a size that cuts the folder in the look-in box and the size and date
// columns of the list. It is widened until they fit, within the screen.
void OpenWideEnough(QFileDialog& dialog) {
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* look_in = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    if (tree == nullptr || look_in == nullptr || dialog.layout() == nullptr) {
        return;
    }
    SizeColumns(*tree);
    const QScreen* screen = dialog.screen();
    const int most = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : 4096;
    // The list and the look-in box share the dialog's width with fixed parts, so each step
    // widens by what is still missing and lets the layout place everything again.
    for (int step = 0; step < 4; ++step) {
        dialog.layout()->activate();
        const int missing = std::max(ColumnsDeficit(*tree), LookInDeficit(*look_in));
        if (missing <= 0 || dialog.width() >= most) {
            break;
        }
        dialog.resize(std::min(most, dialog.width() + missing), dialog.height());
    }
}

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
        OpenWideEnough(*dialog_);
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

}  // namespace velmora::ui::qt
