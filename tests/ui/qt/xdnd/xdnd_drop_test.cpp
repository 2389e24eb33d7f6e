// A real drag from another X client, as a file manager makes it, onto the list of the real
// window on the xcb platform (under Xvfb).
#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "engine/file_stream.h"
#include "qt_form_fixture.h"

namespace velmora::test {

using namespace engine;

namespace {

// Starts the drag source: the photos dropped on the middle of the list. option: one of the
// source's options, or empty.
void StartDrag(QProcess& source, QWidget& window, QWidget& list,
               const std::vector<std::string>& photos, const QString& option = QString()) {
    const QPoint at = list.mapTo(&window, list.rect().center());
    QStringList arguments;
    if (!option.isEmpty()) {
        arguments << option;
    }
    arguments << QString::number(window.winId()) << QString::number(at.x())
              << QString::number(at.y());
    for (const std::string& photo : photos) {
        arguments << QString::fromStdString(FileUrl(photo));
    }
    source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    source.start(QStringLiteral(VELMORA_XDND_SOURCE), arguments);
    ASSERT_TRUE(source.waitForStarted());
}

bool Finished(QProcess& source) {
    // The window must keep answering while the source works through the protocol.
    return QTest::qWaitFor([&] { return source.state() == QProcess::NotRunning; }, 20000) &&
           source.exitStatus() == QProcess::NormalExit && source.exitCode() == 0;
}

// A name in another encoding (Latin-1) arrives as its bytes, beside the file whose name is the
// UTF-8 of how it is shown, which is not taken.
TEST_F(QtFormFixture, DragFromAnotherXClientReachesTheList) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Put("caf\uFFFD.jpg", PlainJpeg());
    const std::vector<std::string> photos = {
        Put("c.jpg", ExifJpeg()), Put("照片 1.jpg", PlainJpeg()), Put("caf\xE9.jpg", ExifJpeg()),
        Put("a.JPG", ExifJpeg())};
    QProcess source;
    StartDrag(source, Window().Widget(), *List().viewport(), photos);
    EXPECT_TRUE(Finished(source));
    QTest::qWait(50);
    EXPECT_EQ(Column(0),
              (std::vector<std::string>{"c.jpg", "照片 1.jpg", "caf\uFFFD.jpg", "a.JPG"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"发现隐私数据", "不含隐私数据", "发现隐私数据",
                                                   "发现隐私数据"}));
}

// A photo that cannot be opened ends the drop's intake with the error box; the file manager has
// had its answer before that and is not kept waiting while the box is up.
TEST_F(QtFormFixture, ErrorBoxDoesNotKeepTheFileManagerWaiting) {
    const std::string held = Put("held.jpg", ExifJpeg());
    FileStream holder(held, FileStream::Mode::OpenExisting);
    QProcess source;
    bool finished_while_box_up = false;
    int boxes = 0;
    OnNextModal([&](QWidget& widget) {
        auto* box = qobject_cast<QMessageBox*>(&widget);
        ASSERT_NE(box, nullptr);
        ++boxes;
        finished_while_box_up = Finished(source);
        box->button(QMessageBox::Ok)->click();
    });
    StartDrag(source, Window().Widget(), *List().viewport(), {held});
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes == 1; }, 20000));
    EXPECT_TRUE(finished_while_box_up);
}

// A Shift-drag proposes a move, and a source that is answered "move" deletes the files once
// they are dropped. The window answers every drag and drop as a copy.
TEST_F(QtFormFixture, DragProposingAMoveIsAnsweredAsACopy) {
    const std::string photo = Put("a.jpg", ExifJpeg());
    QProcess source;
    StartDrag(source, Window().Widget(), *List().viewport(), {photo}, QStringLiteral("--move"));
    EXPECT_TRUE(Finished(source));
    EXPECT_EQ(source.readAllStandardOutput().toStdString(),
              "status XdndActionCopy\nfinished XdndActionCopy\n");
    QTest::qWait(50);
    EXPECT_EQ(Column(0), std::vector<std::string>{"a.jpg"});
}

// A source that offers nothing but a move would delete the user's photos once they are in.
TEST_F(QtFormFixture, DragOfferingOnlyAMoveIsRefused) {
    const std::string photo = Put("a.jpg", ExifJpeg());
    QProcess source;
    StartDrag(source, Window().Widget(), *List().viewport(), {photo},
              QStringLiteral("--move-only"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return source.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(source.exitCode(), 4) << "the drop was not refused";
    EXPECT_EQ(source.readAllStandardOutput().toStdString(), "status None\n");
    QTest::qWait(50);
    EXPECT_EQ(List().topLevelItemCount(), 0);
}

}  // namespace
}  // namespace velmora::test
