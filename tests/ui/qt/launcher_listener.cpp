#include "launcher_listener.h"

#include <QDBusMessage>

namespace velmora::test {

namespace {

const QString kConnection = QStringLiteral("launcher-listener");

}  // namespace

LauncherListener::LauncherListener()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection)) {
    listening_ =
        bus_.isConnected() &&
        bus_.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                     QStringLiteral("Update"), this, SLOT(Updated(QString, QVariantMap)));
    // A call answered means the bus has taken the match rule before it: no signal sent from now
    // on can pass the listener by.
    if (listening_) {
        bus_.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    }
}

LauncherListener::~LauncherListener() {
    QDBusConnection::disconnectFromBus(kConnection);
}

void LauncherListener::Updated(const QString& app_uri, const QVariantMap& properties) {
    updates_.push_back({app_uri, properties.value(QStringLiteral("progress"), -1.0).toDouble(),
                        properties.value(QStringLiteral("progress-visible")).toBool()});
}

}  // namespace velmora::test
