#pragma once

#include <QWidget>

#include <functional>

namespace velmora::ui::qt {

// The form's top-level widget: it reports the user's closing of the window, which the close
// query may refuse, and the end of the user's session, which the application tells it.
class FormWidget : public QWidget {
  public:
    FormWidget() = default;

    void SetOnCloseQuery(std::function<bool()> handler) { on_close_query_ = std::move(handler); }
    void SetOnClose(std::function<void()> handler) { on_close_ = std::move(handler); }
    void SetOnSessionEnd(std::function<void()> handler) { on_session_end_ = std::move(handler); }

    // The session is ending: the session handler runs.
    void EndSession() {
        if (on_session_end_) {
            on_session_end_();
        }
    }
    // Whether a close of the window was let through.
    bool Closed() const { return closed_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<bool()> on_close_query_;
    std::function<void()> on_close_;
    std::function<void()> on_session_end_;
    bool closed_ = false;
};

}  // namespace velmora::ui::qt
