// A real drag from another X client, as a file manager makes it, onto the list of the real
// window on the xcb platform (under Xvfb).
#include <QProcess>
#include <QTest>
#include <QUrl>

#include "qt_form_fixture.h"

namespace velmora::test {
namespace {

TEST_F(QtFormFixture, DragFromAnotherXClientReachesTheList) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::vector<std::string> photos = {
        Put("c.jpg", ExifJpeg()), Put("照片 1.jpg", PlainJpeg()), Put("a.JPG", ExifJpeg())};
    const QPoint at =
        List().viewport()->mapTo(&Window().Widget(), List().viewport()->rect().center());
    QStringList arguments = {QString::number(Window().Widget().winId()), QString::number(at.x()),
                             QString::number(at.y())};
    for (const std::string& photo : photos) {
        arguments << QString::fromLatin1(
            QUrl::fromLocalFile(QString::fromStdString(photo)).toEncoded());
    }
    QProcess source;
    source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    source.start(QStringLiteral(VELMORA_XDND_SOURCE), arguments);
    ASSERT_TRUE(source.waitForStarted());
    // The window must keep answering while the source works through the protocol.
    EXPECT_TRUE(QTest::qWaitFor([&] { return source.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(source.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(source.exitCode(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"c.jpg", "照片 1.jpg", "a.JPG"}));
    EXPECT_EQ(Column(1),
              (std::vector<std::string>{"发现隐私数据", "不含隐私数据", "发现隐私数据"}));
}

}  // namespace
}  // namespace velmora::test
