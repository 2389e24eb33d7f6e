/*
 * Draws a one-line caption itself and turns Qt mouse events into MouseLabel calls. The constructor
 * grows the layout box around the text's tight ink and fixes the baseline. paintEvent picks the
 * colour with ReadableInk against the window background and draws the underline by hand. Colour
 * and style changes only store the value and repaint.
 */
#include "ui/qt/qt_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "ui/qt/readable_ink.h"
#include "ui/qt/text.h"
#include "ui/qt/ui_font.h"

namespace velmora::ui::qt {

QtLabel::QtLabel(QWidget* parent, const LabelLayout& layout, ErrorBoundary& errors)
    : QWidget(parent),
      MouseLabel(errors),
      font_(layout.font),
      qfont_(ToQFont(layout.font)),
      text_(ToQString(layout.caption)),
      link_(!layout.link_address.empty()) {
    setObjectName(ToQString(layout.name));
    setAccessibleName(text_);
    setAccessibleDescription(ToQString(layout.link_address));
    qfont_.setUnderline(false);
    setFont(qfont_);
    if (layout.hand_cursor) {
        setCursor(Qt::PointingHandCursor);
    }
    const QFontMetrics metrics(qfont_);
    const QRect ink = metrics.tightBoundingRect(text_);
    const Bounds& at = layout.bounds;
    // One spare row below the ink for the underline.
    const int height = std::max(at.height, ink.height() + 1);
    const int width = std::max(at.width, ink.right() + 1);
    const int top = at.top - (height - at.height) / 2;
    // The ink is centred in the rows above the spare one, and ink.top() is negative for ink above
    // the baseline. Height 16, ink height 15 and top -12 give 0 + 12 = 12.
    baseline_ = (height - 1 - ink.height()) / 2 - ink.top();
    setGeometry(at.left, top, width, height);
}

void QtLabel::SetFontColor(Color color) {
    font_.color = color;
    update();
}

void QtLabel::SetFontStyle(FontStyle style) {
    font_.style = style;
    update();
}

void QtLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(qfont_);
    const QColor window = palette().color(QPalette::Window);
    const Color background{static_cast<std::uint8_t>(window.red()),
                           static_cast<std::uint8_t>(window.green()),
                           static_cast<std::uint8_t>(window.blue())};
    painter.setPen(ToQColor(ReadableInk(font_.color, background)));
    painter.drawText(QPoint(0, baseline_), text_);
    if (font_.style == FontStyle::Underline) {
        const QFontMetrics metrics(qfont_);
        // The underline sits at least one row below the baseline but never below the widget's last
        // row.
        const int y = std::min(baseline_ + std::max(1, metrics.underlinePos()), height() - 1);
        const int right = std::min(width(), metrics.horizontalAdvance(text_)) - 1;
        painter.drawLine(0, y, right, y);
    }
}

void QtLabel::enterEvent(QEnterEvent* /*event*/) {
    MouseEntered();
}

void QtLabel::leaveEvent(QEvent* /*event*/) {
    MouseLeft();
}

void QtLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        LeftPressed();
    }
}

void QtLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A release counts as a click only when MouseLabel agrees, given whether the pointer is still
    // inside the label.
    if (LeftReleased(rect().contains(event->position().toPoint()))) {
        Click();
    }
}

void QtLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    LeftDoubleClicked();
}

}  // namespace velmora::ui::qt
