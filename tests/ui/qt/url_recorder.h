#pragma once

#include <QObject>
#include <QUrl>

#include <string>
#include <vector>

namespace velmora::test {

// Stands in for the desktop's browser: while it lives, every http and https address that
// QDesktopServices opens is recorded here instead.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    UrlRecorder();
    ~UrlRecorder() override;

    const std::vector<std::string>& Opened() const { return opened_; }

  public slots:
    void Open(const QUrl& url);

  private:
    std::vector<std::string> opened_;
};

}  // namespace velmora::test
