#include "ui/qt/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/qt/form_widget.h"
#include "ui/qt/qt_label.h"

namespace velmora::ui::qt {

namespace {

class LinkAccessible : public QAccessibleWidget {
  public:
    explicit LinkAccessible(QtLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<QtLabel*>(widget())->Activate();
        }
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }
};

// Asked for every object a screen reader meets; nullptr leaves it to Qt's own interfaces.
QAccessibleInterface* Roles(const QString& /*class_name*/, QObject* object) {
    if (auto* form = dynamic_cast<FormWidget*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* label = dynamic_cast<QtLabel*>(object); label != nullptr && label->IsLink()) {
        return new LinkAccessible(label);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    QAccessible::installFactory(Roles);  // Qt keeps one entry per factory
}

}  // namespace velmora::ui::qt
