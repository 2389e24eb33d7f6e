#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace velmora::test {

// Listens on the session bus, on a connection of its own as a dock would, for the
// launcher-entry "Update" signals, and keeps each in the order it came.
class LauncherListener : public QObject {
    Q_OBJECT

  public:
    struct Update {
        QString app_uri;
        double progress = -1;
        bool visible = false;
    };

    LauncherListener();
    ~LauncherListener() override;

    // Whether there is a session bus to listen on.
    bool Listening() const { return listening_; }
    const std::vector<Update>& Updates() const { return updates_; }

  public slots:
    void Updated(const QString& app_uri, const QVariantMap& properties);

  private:
    QDBusConnection bus_;
    bool listening_ = false;
    std::vector<Update> updates_;
};

}  // namespace velmora::test
