/*
 * Finds the program's window among the visible top-level widgets by the object name its form
 * layout gives it, and clicks a named button inside that window.
 */
#include "running_window.h"

#include <QAbstractButton>
#include <QApplication>

#include "form/form1_layout.h"

namespace velmora::test {

QWidget* RunningWindow() {
    const QString name = QString::fromStdString(form::Form1Layout().name);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

void ClickButton(QWidget& window, const std::string& name) {
    // A name that matches no button inside the window clicks nothing and raises no error.
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromStdString(name))) {
        button->click();
    }
}

}  // namespace velmora::test
