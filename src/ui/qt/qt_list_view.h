#pragma once

#include <QTreeWidget>

#include <functional>

#include "ui/error_boundary.h"
#include "ui/form_layout.h"
#include "ui/list_view.h"
#include "ui/qt/drop_targets.h"
#include "ui/qt/qt_image_list.h"

namespace velmora::ui::qt {

// A report-style list view on a QTreeWidget without tree decoration. The rows are ordered only
// by the window logic's compare routine, never by Qt's own collation.
class QtListView : public ListView {
  public:
    QtListView(QWidget* parent, const ListViewLayout& layout, const QtImageList& images,
               ErrorBoundary& errors, DropTargets& drop_targets);
    ~QtListView() override;
    QtListView(const QtListView&) = delete;
    QtListView& operator=(const QtListView&) = delete;

    void AcceptDroppedFiles() override;
    ListItem& AddItem() override;
    int Count() const override;
    ListItem& Item(int index) override;
    void Clear() override;
    // A stable merge sort, as the Windows list view's own.
    void Sort(ListCompare compare, std::int32_t param) override;
    void SetOnColumnClick(std::function<void(int column)> handler) override;

    QTreeWidget& Widget() { return *tree_; }

  private:
    QTreeWidget* tree_;  // owned by the form's widget
    const QtImageList& images_;
    ErrorBoundary& errors_;
    DropTargets& drop_targets_;
    std::function<void(int)> on_column_click_;
};

}  // namespace velmora::ui::qt
