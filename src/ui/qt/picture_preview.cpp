#include "ui/qt/picture_preview.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "ui/jpeg_name.h"

namespace velmora::ui::qt {

namespace {

constexpr int kPaneSize = 200;

}  // namespace

PicturePreview::PicturePreview(QWidget* parent, Decoder decode)
    : QFrame(parent), decode_(std::move(decode)) {
    setObjectName(QStringLiteral("picturePreview"));
    setFixedSize(kPaneSize, kPaneSize);
    setFrameShape(QFrame::StyledPanel);
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] { Decode(); });
}

void PicturePreview::Show(const QString& path) {
    pending_ = path;
    settle_.start();
}

int PicturePreview::TextLine() const {
    return fontMetrics().height();
}

void PicturePreview::Decode() {
    picture_ = QPixmap();
    size_text_.clear();
    update();
    if (pending_.isEmpty() || !QFileInfo(pending_).isFile() ||
        !IsJpegName(QFile::encodeName(pending_).toStdString())) {
        return;
    }
    QImageReader reader(pending_);
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "jpeg") {
        return;  // the reader found no JPEG start-of-image marker
    }
    reader.setAutoTransform(true);
    QSize size = reader.size();  // as stored, before the Exif orientation turns it
    if (!size.isValid()) {
        return;
    }
    // The room under the picture's size, in the screen's pixels (a display scaled to 150% has
    // half as many again: the picture is decoded for them, so it stays sharp) and in the stored
    // picture's rows and columns: a photo a phone stored on its side is fitted as it will stand
    // once turned.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const qreal scale = devicePixelRatioF();
    QSize room = (QSizeF(contentsRect().size() - QSize(0, TextLine() + 1)) * scale).toSize();
    if (turned) {
        room.transpose();
    }
    const QSize stored = size;
    if (size.width() > room.width() || size.height() > room.height()) {
        size.scale(room, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
    }
    const QImage image = decode_(reader);
    if (image.isNull()) {
        return;
    }
    picture_ = QPixmap::fromImage(image);
    picture_.setDevicePixelRatio(scale);
    const QSize upright = turned ? stored.transposed() : stored;
    size_text_ = QStringLiteral("%1 x %2").arg(upright.width()).arg(upright.height());
}

QRect PicturePreview::PictureRect() const {
    const QRect inside = contentsRect();
    const QSize shown = picture_.deviceIndependentSize().toSize();
    const int top =
        inside.top() + std::max(0, (inside.height() - shown.height() - 1 - TextLine()) / 2);
    return QRect(QPoint(inside.left() + (inside.width() - shown.width()) / 2, top), shown);
}

QRect PicturePreview::SizeTextRect() const {
    const QRect inside = contentsRect();
    return QRect(inside.left(), PictureRect().bottom() + 2, inside.width(), TextLine());
}

void PicturePreview::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(PictureRect(), picture_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(SizeTextRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     size_text_);
}

}  // namespace velmora::ui::qt
