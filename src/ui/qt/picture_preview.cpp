#include "ui/qt/picture_preview.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "ui/preview_pick.h"

namespace ui::qt {

namespace {

constexpr int kPaneSize = 200;

}  // namespace

PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("picturePreview"));
    setFixedSize(kPaneSize, kPaneSize);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] { Decode(); });
}

void PicturePreview::Show(const QString& path) {
    pending_ = path;
    settle_.start();
}

void PicturePreview::Decode() {
    clear();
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
    QSize size = reader.size();
    if (!size.isValid()) {
        return;
    }
    const QSize room = contentsRect().size();
    if (size.width() > room.width() || size.height() > room.height()) {
        size.scale(room, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
    }
    const QImage image = reader.read();
    ++decodes_;
    if (!image.isNull()) {
        setPixmap(QPixmap::fromImage(image));
    }
}

}  // namespace ui::qt
