#pragma once

#include <QString>

namespace velmora::ui::qt {

// How far the work in hand has come, on the program's entry in the desktop's task manager or
// dock (KDE Plasma's task manager, GNOME's docks): the launcher-entry signal "Update" of
// com.canonical.Unity.LauncherEntry on the session bus, for the desktop entry
// "application://<desktop entry>.desktop", with the properties "progress" (0 to 1) and
// "progress-visible". A signal has no receiver to wait for: where nobody listens it is lost.
// Without a session bus, or without a desktop entry name, nothing is sent.
class LauncherProgress {
  public:
    // desktop_entry: the desktop entry's name without ".desktop" ("velmora").
    explicit LauncherProgress(const QString& desktop_entry);

    void Show(int done, int total);
    // Takes the progress away, if it was shown.
    void Clear();

    static constexpr const char* kInterface = "com.canonical.Unity.LauncherEntry";
    static constexpr const char* kPath = "/com/canonical/unity/launcherentry/velmora";

  private:
    void Send(double progress, bool visible);

    QString app_uri_;
    bool shown_ = false;
    double last_ = -1;
};

}  // namespace velmora::ui::qt
