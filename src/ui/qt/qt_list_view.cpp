/*
 * Builds a flat, report-style QTreeWidget from the layout and hands out its top-level items as
 * QtListItem rows. The constructor fixes the geometry, captions and widths once. AddItem, Item,
 * Count and Sort work only on top-level items. Column clicks reach the window logic through the
 * error boundary, and the destructor removes the tree and its viewport from the drop targets.
 */
#include "ui/qt/qt_list_view.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "ui/list_row.h"
#include "ui/qt/list_header.h"
#include "ui/qt/qt_list_item.h"
#include "ui/qt/text.h"

namespace velmora::ui::qt {

namespace {

constexpr int kIconSize = 16;

// Rows as high as the Windows list view makes them: the font's line or the icon, whichever is
// higher, and one pixel. With Qt's own padding they were two pixels higher, and the list showed
// a row less.
class RowHeight : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the width of Qt's own hint is kept. For example, a 14-pixel font line and a
        // 16-pixel decoration give a row 17 pixels high.
        size.setHeight(std::max(option.fontMetrics.height(), option.decorationSize.height()) + 1);
        return size;
    }
};

}  // namespace

QtListView::QtListView(QWidget* parent, const ListViewLayout& layout, const QtImageList& images,
                       ErrorBoundary& errors, DropTargets& drop_targets)
    : tree_(new QTreeWidget(parent)),
      images_(images),
      errors_(errors),
      drop_targets_(drop_targets) {
    const Bounds& at = layout.bounds;
    tree_->setObjectName(ToQString(layout.name));
    tree_->setAccessibleName(ToQString(layout.accessible_name));
    tree_->setGeometry(at.left, at.top, at.width, at.height);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(true);
    tree_->setSortingEnabled(false);
    tree_->setIconSize(QSize(kIconSize, kIconSize));
    // The header is replaced before the settings below, so tree_->header() returns the ListHeader
    // and those settings apply to it.
    tree_->setHeader(new ListHeader(tree_));
    tree_->setItemDelegate(new RowHeight(tree_));
    tree_->setSelectionMode(layout.multi_select ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    tree_->setSelectionBehavior(layout.row_select ? QAbstractItemView::SelectRows
                                                  : QAbstractItemView::SelectItems);
    if (layout.read_only) {
        tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // AddItem passes this count to each row, so ShowText drops any sub-item text for a column at
    // or past it.
    tree_->setColumnCount(static_cast<int>(layout.columns.size()));
    QStringList captions;
    for (const ListColumnLayout& column : layout.columns) {
        captions << ToQString(column.caption);
    }
    tree_->setHeaderLabels(captions);
    QHeaderView* header = tree_->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(layout.column_click);
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        header->resizeSection(static_cast<int>(i), layout.columns[i].width);
    }
    // The handler is looked up at click time, so SetOnColumnClick may come after construction; it
    // runs through errors_.Call rather than directly inside Qt's signal dispatch.
    QObject::connect(header, &QHeaderView::sectionClicked, tree_, [this](int column) {
        if (on_column_click_) {
            errors_.Call([&] { on_column_click_(column); });
        }
    });
}

QtListView::~QtListView() {
    // Both objects are removed because AcceptDroppedFiles registers both of them.
    drop_targets_.Remove(tree_);
    drop_targets_.Remove(tree_->viewport());
}

void QtListView::AcceptDroppedFiles() {
    tree_->setAcceptDrops(true);  // also the viewport's
    tree_->setDragDropMode(QAbstractItemView::DropOnly);
    drop_targets_.Add(tree_, this);
    drop_targets_.Add(tree_->viewport(), this);
}

ListItem& QtListView::AddItem() {
    auto* item = new QtListItem(images_, tree_->columnCount());
    tree_->addTopLevelItem(item);
    return *item;
}

int QtListView::Count() const {
    return tree_->topLevelItemCount();
}

ListItem& QtListView::Item(int index) {
    // A negative index is rejected before Qt is asked. An index at or past Count gets null from
    // topLevelItem and throws the same ListIndexOutOfBounds.
    QTreeWidgetItem* item = index >= 0 ? tree_->topLevelItem(index) : nullptr;
    if (item == nullptr) {
        throw ListIndexOutOfBounds(index);
    }
    // The cast holds because rows enter the tree only through AddItem, and Sort puts back the same
    // items.
    return *static_cast<QtListItem*>(item);
}

void QtListView::Clear() {
    tree_->clear();
}

void QtListView::Sort(ListCompare compare, std::int32_t param) {
    QList<QTreeWidgetItem*> rows = tree_->invisibleRootItem()->takeChildren();
    // An error of the compare routine stops the comparing; the rows go back either way and the
    // error is raised again afterwards.
    std::exception_ptr error;
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        if (error) {
            // Once an error is stored, every comparison answers false. The remaining rows then
            // count as equal, and stable_sort finishes without calling compare again.
            return false;
        }
        try {
            // A negative result puts a first, so 0 keeps the two rows in their current order.
            return compare(*static_cast<QtListItem*>(a), *static_cast<QtListItem*>(b), param) < 0;
        } catch (...) {
            error = std::current_exception();
            return false;
        }
    });
    // The rows go back before any rethrow, so a failing compare never leaves the list empty; their
    // order is whatever the interrupted sort reached.
    tree_->addTopLevelItems(rows);
    if (error) {
        std::rethrow_exception(error);
    }
}

void QtListView::SetOnColumnClick(std::function<void(int column)> handler) {
    on_column_click_ = std::move(handler);
}

}  // namespace velmora::ui::qt
