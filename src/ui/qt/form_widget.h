#pragma once

#include <QWidget>

#include <functional>

namespace ui::qt {

// The form's top-level widget: it reports the user's closing of the window, which the close
// query may refuse.
class FormWidget : public QWidget {
  public:
    FormWidget() = default;

    void SetOnCloseQuery(std::function<bool()> handler) { on_close_query_ = std::move(handler); }
    void SetOnClose(std::function<void()> handler) { on_close_ = std::move(handler); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<bool()> on_close_query_;
    std::function<void()> on_close_;
};

}  // namespace ui::qt
