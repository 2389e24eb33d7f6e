/*
 * Sends the launcher-entry Update signal only when what is shown changes. Show skips a repeat of
 * the last fraction, and Clear sends only while progress is shown. The remembered state changes
 * only after the bus accepts the signal.
 */
#include "ui/qt/launcher_progress.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

namespace velmora::ui::qt {

LauncherProgress::LauncherProgress(const QString& desktop_entry)
    : app_uri_(desktop_entry.isEmpty() ? QString()
                                       : QStringLiteral("application://") + desktop_entry +
                                             QStringLiteral(".desktop")) {}

void LauncherProgress::Show(int done, int total) {
    // For example, done 3 of total 4 gives 0.75. A total of zero or less gives 0, and done beyond
    // total is held at 1.
    const double progress =
        total > 0 ? std::clamp(static_cast<double>(done) / total, 0.0, 1.0) : 0.0;
    if (shown_ && progress == last_) {
        return;
    }
    Send(progress, true);
}

void LauncherProgress::Clear() {
    if (shown_) {
        Send(0.0, false);
    }
}

void LauncherProgress::Send(double progress, bool visible) {
    if (app_uri_.isEmpty()) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage update = QDBusMessage::createSignal(
        QString::fromLatin1(kPath), QString::fromLatin1(kInterface), QStringLiteral("Update"));
    QVariantMap properties;
    properties.insert(QStringLiteral("progress"), progress);
    properties.insert(QStringLiteral("progress-visible"), visible);
    update << app_uri_ << properties;
    if (bus.send(update)) {
        shown_ = visible;
        // -1 lies outside 0 to 1, so the first Show after a Clear never matches last_ and always
        // sends.
        last_ = visible ? progress : -1;
    }
}

}  // namespace velmora::ui::qt
