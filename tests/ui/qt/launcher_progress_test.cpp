// Long work shown on the program's entry in the desktop's task manager or dock: launcher-entry
// signals on the session bus.
#include <QGuiApplication>
#include <QTest>

#include <string>
#include <vector>

#include "launcher_listener.h"
#include "qt_form_fixture.h"

namespace velmora::test {
namespace {

class LauncherFixture : public QtFormFixture {
  protected:
    LauncherFixture() {
        QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
        clock_.Step(form::TForm1::kMessageInterval);  // every photo reports its progress
    }
    ~LauncherFixture() override { QGuiApplication::setDesktopFileName(QString()); }

    std::vector<std::string> Photos(int count) {
        std::vector<std::string> urls;
        for (int i = 0; i < count; ++i) {
            urls.push_back(FileUrl(Put("p" + std::to_string(i) + ".jpg", ExifJpeg())));
        }
        return urls;
    }
};

// The updates of one piece of work: rising progress for the program's desktop entry while it
// is shown, then taken away.
void ExpectRisingThenCleared(const std::vector<LauncherListener::Update>& updates) {
    ASSERT_GE(updates.size(), 3u);
    double last = -1;
    for (std::size_t i = 0; i + 1 < updates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(updates[i].app_uri.toStdString(), "application://velmora.desktop");
        EXPECT_TRUE(updates[i].visible);
        EXPECT_GT(updates[i].progress, last);
        EXPECT_GE(updates[i].progress, 0.0);
        EXPECT_LE(updates[i].progress, 1.0);
        last = updates[i].progress;
    }
    EXPECT_FALSE(updates.back().visible);
    EXPECT_EQ(updates.back().app_uri.toStdString(), "application://velmora.desktop");
}

// Run under a session bus of the test's own (dbus-run-session).
TEST_F(LauncherFixture, LongWorkShowsRisingProgressThenClearsIt) {
    LauncherListener listener;
    ASSERT_TRUE(listener.Listening()) << "no session bus";
    DropUrls(*List().viewport(), Photos(12));
    ASSERT_EQ(List().topLevelItemCount(), 12);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !listener.Updates().empty() && !listener.Updates().back().visible; }));
    ExpectRisingThenCleared(listener.Updates());
    const std::size_t intake = listener.Updates().size();

    Click("btnRemoveExif");
    EXPECT_EQ(Caption(), Title(12, 0));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return listener.Updates().size() > intake && !listener.Updates().back().visible; }));
    ExpectRisingThenCleared(std::vector<LauncherListener::Update>(
        listener.Updates().begin() + static_cast<std::ptrdiff_t>(intake),
        listener.Updates().end()));
}

// Without a session bus the same work simply shows no progress.
TEST_F(LauncherFixture, WithoutASessionBusWorkGoesOnAsAlways) {
    DropUrls(*List().viewport(), Photos(12));
    ASSERT_EQ(List().topLevelItemCount(), 12);
    Click("btnRemoveExif");
    EXPECT_EQ(Caption(), Title(12, 0));
    for (QWidget* button : {&Button("btnSelectImages"), &Button("btnRemoveExif")}) {
        EXPECT_TRUE(button->isEnabled());
    }
}

}  // namespace
}  // namespace velmora::test
