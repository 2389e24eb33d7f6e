#pragma once

#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>

namespace velmora::ui::qt {

// The open dialog's picture pane. It decodes only the JPEG it shows, at the size it shows it
// (the decoder scales while decoding), and only once the selection has settled: a change of the
// current file starts a zero-delay timer, so selecting hundreds of files decodes one picture.
// Under the picture its size in pixels reads "640 x 480", as on Windows; picture and size are
// centred in the pane together.
class PicturePreview : public QFrame {
  public:
    // How the pane decodes the picture it shows, from a reader set up for the size it shows it
    // at: QImageReader::read by default; a test wraps it to count decodes.
    using Decoder = std::function<QImage(QImageReader& reader)>;
    static QImage Read(QImageReader& reader) { return reader.read(); }

    explicit PicturePreview(QWidget* parent, Decoder decode = Read);

    // The file to show next; an empty path clears the pane.
    void Show(const QString& path);
    // The picture shown, turned upright, in the screen's pixels at the size it is drawn (its
    // device pixel ratio the screen's); null when none is.
    const QPixmap& Picture() const { return picture_; }
    // The size of the photo, upright: "640 x 480"; empty when no picture is shown.
    const QString& SizeText() const { return size_text_; }
    // Where the picture and its size are drawn in the pane.
    QRect PictureRect() const;
    QRect SizeTextRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Decode();
    int TextLine() const;

    Decoder decode_;
    QTimer settle_;
    QString pending_;
    QPixmap picture_;
    QString size_text_;
};

}  // namespace velmora::ui::qt
