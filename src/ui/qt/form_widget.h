#pragma once

#include <QWidget>

#include <functional>

namespace ui::qt {

// The form's top-level widget: it reports the user's closing of the window.
class FormWidget : public QWidget {
  public:
    FormWidget() = default;

    void SetOnClose(std::function<void()> handler) { on_close_ = std::move(handler); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> on_close_;
};

}  // namespace ui::qt
