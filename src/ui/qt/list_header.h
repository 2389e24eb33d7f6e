#pragma once

#include <QHeaderView>

namespace velmora::ui::qt {

// The list's column headers as the Windows list view draws them: on the list's own background,
// under the headers and beyond the last one alike; each caption 6 pixels in from its column's
// left edge (cut short with "..." where the column is too narrow); a thin line at each column's
// right edge; a line of the font and 4 pixels high. A header the mouse holds down is shaded.
class ListHeader : public QHeaderView {
  public:
    explicit ListHeader(QWidget* parent);

    QSize sizeHint() const override;

    // The space between a column's left edge and its caption.
    static constexpr int kTextIndent = 6;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int pressed_ = -1;  // the section the mouse holds down
};

}  // namespace velmora::ui::qt
