#pragma once

#include <QPushButton>

#include <functional>

#include "ui/button.h"
#include "ui/error_boundary.h"
#include "ui/form_layout.h"

namespace velmora::ui::qt {

// A push button with its caption, hint and place from the layout.
class QtButton : public Button {
  public:
    QtButton(QWidget* parent, const ButtonLayout& layout, bool show_hint, ErrorBoundary& errors);

    void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
    void SetEnabled(bool enabled) override { button_->setEnabled(enabled); }
    QPushButton& Widget() { return *button_; }

  private:
    QPushButton* button_;  // owned by the form's widget
    ErrorBoundary& errors_;
    std::function<void()> on_click_;
};

}  // namespace velmora::ui::qt
