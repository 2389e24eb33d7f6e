/*
 * Builds the layout's push button on the parent widget, and sends each click through the error
 * boundary to the handler set later, if one is set.
 */
#include "ui/qt/qt_button.h"

#include "ui/qt/text.h"

namespace velmora::ui::qt {

QtButton::QtButton(QWidget* parent, const ButtonLayout& layout, bool show_hint,
                   ErrorBoundary& errors)
    : button_(new QPushButton(ToQString(layout.caption), parent)), errors_(errors) {
    const Bounds& at = layout.bounds;
    button_->setObjectName(ToQString(layout.name));
    button_->setGeometry(at.left, at.top, at.width, at.height);
    // Not auto-default, so focus alone never makes this the button that Enter presses.
    button_->setAutoDefault(false);
    if (show_hint) {
        button_->setToolTip(ToQString(layout.hint));
    }
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (on_click_) {
            errors_.Call(on_click_);
        }
    });
}

}  // namespace velmora::ui::qt
