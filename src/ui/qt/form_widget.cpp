/*
 * A refused close query ignores the event and leaves closed_ false. Otherwise Closed turns true
 * before the close handler runs, and the event is accepted.
 */
#include "ui/qt/form_widget.h"

#include <QCloseEvent>

namespace velmora::ui::qt {

void FormWidget::closeEvent(QCloseEvent* event) {
    if (on_close_query_ && !on_close_query_()) {
        event->ignore();
        return;
    }
    closed_ = true;
    if (on_close_) {
        on_close_();
    }
    event->accept();
}

}  // namespace velmora::ui::qt
