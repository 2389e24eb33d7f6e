/*
 * Paints every visible column header itself on the list's base colour. It tracks which section the
 * left button holds down, so paintSection can shade it. sizeHint keeps Qt's width but sets the
 * height from the font.
 */
#include "ui/qt/list_header.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace velmora::ui::qt {

namespace {

// A colour between the list's background and its text: share 0 is the background.
QColor Between(const QColor& background, const QColor& text, double share) {
    // Each channel moves share of the way from background to text, rounded to the nearest value:
    // background 255 and text 0 at share 0.30 give 255 - 76.5 + 0.5 = 179.
    const auto mix = [share](int from, int to) {
        return static_cast<int>(from + (to - from) * share + 0.5);
    };
    return QColor(mix(background.red(), text.red()), mix(background.green(), text.green()),
                  mix(background.blue(), text.blue()));
}

// The divider's share of the text colour: the grey Windows draws on a white list.
constexpr double kDividerShare = 0.30;
// The shade under a pressed header: nearer the background than the divider.
constexpr double kPressedShare = 0.12;
// The header is the font's line and this much higher.
constexpr int kExtraHeight = 4;

}  // namespace

ListHeader::ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QSize ListHeader::sizeHint() const {
    return QSize(QHeaderView::sizeHint().width(), fontMetrics().height() + kExtraHeight);
}

void ListHeader::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The whole damaged area is filled first, so the space beyond the last column shows the
    // background too.
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    // Sections are walked in visual order and mapped to logical indices, so moved columns are
    // drawn where they now stand.
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) {
            continue;
        }
        // Each section spans the viewport's full height, starting at its position within the
        // viewport.
        const QRect rect(sectionViewportPosition(logical), 0, sectionSize(logical),
                         viewport()->height());
        if (rect.intersects(event->rect())) {
            // save and restore keep one section's pen and font from reaching the next.
            painter.save();
            paintSection(&painter, rect, logical);
            painter.restore();
        }
    }
}

void ListHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
    if (!rect.isValid()) {
        return;
    }
    const QColor background = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    // pressed_ holds a logical index, so the shade stays on the pressed column even after sections
    // are reordered.
    if (logical_index == pressed_) {
        painter->fillRect(rect, Between(background, text, kPressedShare));
    }
    painter->setPen(Between(background, text, kDividerShare));
    // The divider sits on the section's last pixel column, so it marks the boundary with the next
    // column.
    painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    const QString caption =
        model() != nullptr
            ? model()->headerData(logical_index, orientation(), Qt::DisplayRole).toString()
            : QString();
    // The caption keeps kTextIndent pixels clear on both sides and is elided to the width left.
    const QRect room = rect.adjusted(kTextIndent, 0, -kTextIndent, 0);
    painter->setPen(text);
    painter->setFont(font());
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      fontMetrics().elidedText(caption, Qt::ElideRight, room.width()));
}

void ListHeader::mousePressEvent(QMouseEvent* event) {
    QHeaderView::mousePressEvent(event);
    // Only clickable headers are shaded. logicalIndexAt gives -1 off any section, which matches no
    // section and shades nothing.
    if (event->button() == Qt::LeftButton && sectionsClickable()) {
        pressed_ = logicalIndexAt(event->position().toPoint());
        viewport()->update();
    }
}

void ListHeader::mouseReleaseEvent(QMouseEvent* event) {
    // Any release clears the shade, whatever the button and wherever the mouse comes up.
    QHeaderView::mouseReleaseEvent(event);
    if (pressed_ != -1) {
        pressed_ = -1;
        viewport()->update();
    }
}

}  // namespace velmora::ui::qt
