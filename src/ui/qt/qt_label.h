#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "ui/form_layout.h"
#include "ui/mouse_label.h"

namespace velmora::ui::qt {

// A one-line text label that reacts to the mouse, drawn by itself so that its colour and
// underline follow the window logic exactly. The text's ink is placed inside the label's box;
// where the face's characters are taller or wider than the box the layout gives (a CJK face
// instead of 宋体, a descender below the Latin letters), the box grows around its place so
// nothing is clipped.
class QtLabel : public QWidget, public MouseLabel {
  public:
    QtLabel(QWidget* parent, const LabelLayout& layout, ErrorBoundary& errors);

    void SetFontColor(Color color) override;
    void SetFontStyle(FontStyle style) override;

    // Whether the label leads to an address: a screen reader then meets it as a link.
    bool IsLink() const { return link_; }
    // What a click on the label does, for a screen reader that presses the link.
    void Activate() { Click(); }

    const Font& CurrentFont() const { return font_; }
    const QString& Text() const { return text_; }
    // The font the caption is drawn with (never underlined: the underline is drawn apart).
    const QFont& DrawingFont() const { return qfont_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    Font font_;
    QFont qfont_;
    QString text_;
    bool link_ = false;
    int baseline_ = 0;
};

}  // namespace velmora::ui::qt
