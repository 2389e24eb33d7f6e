/*
 * While an instance lives, QDesktopServices hands every http and https address to its Open slot,
 * which keeps each address in the order it arrives.
 */
#include "url_recorder.h"

#include <QDesktopServices>

namespace velmora::test {

UrlRecorder::UrlRecorder() {
    // Qt calls the handler by its method name, so Open must stay a slot.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
}

UrlRecorder::~UrlRecorder() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void UrlRecorder::Open(const QUrl& url) {
    opened_.push_back(url.toString().toStdString());
}

}  // namespace velmora::test
