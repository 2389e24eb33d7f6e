#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

namespace ui::qt {

// The open dialog's picture pane. It decodes only the JPEG it shows, at the size it shows it
// (the decoder scales while decoding), and only once the selection has settled: a change of the
// current file starts a zero-delay timer, so selecting hundreds of files decodes one picture.
class PicturePreview : public QLabel {
  public:
    explicit PicturePreview(QWidget* parent);

    // The file to show next; an empty path clears the pane.
    void Show(const QString& path);
    // How many files have been decoded so far.
    int Decodes() const { return decodes_; }

  private:
    void Decode();

    QTimer settle_;
    QString pending_;
    int decodes_ = 0;
};

}  // namespace ui::qt
