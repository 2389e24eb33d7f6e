// "清除隐私" with a photo that another program holds open, the error box it ends in, a close
// while it runs, and "清空列表".
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

#include "support/jpeg_fixture.h"
#include "url_recorder.h"

#include "engine/file_stream.h"
#include "qt_form_fixture.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

const std::string kClosingPage = "http://" VELMORA_TEST_CLOSING_HOST "/m/userrunb.php?Velmora_1.00";

TEST_F(QtFormFixture, ClearingWithAPhotoHeldOpenEndsInTheErrorBox) {
    const std::string a = Put("a.jpg", ExifJpeg());
    const std::string held = Put("b.jpg", ExifJpeg());
    const std::string c = Put("c.jpg", ExifJpeg());
    DropUrls(*List().viewport(), {FileUrl(a), FileUrl(held), FileUrl(c)});
    ASSERT_EQ(List().topLevelItemCount(), 3);

    struct Box {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        std::string caption;
        std::string text;
        QMessageBox::StandardButtons buttons;
        QWidget* owner = nullptr;
    } box;
    int boxes = 0;
    {
        FileStream holder(held, FileStream::Mode::OpenExisting);
        OnNextModal([&](QWidget& widget) {
            auto* message = qobject_cast<QMessageBox*>(&widget);
            ASSERT_NE(message, nullptr);
            ++boxes;
            box = {message->icon(), message->windowTitle().toStdString(),
                   message->text().toStdString(), message->standardButtons(),
                   message->parentWidget()};
            message->button(QMessageBox::Ok)->click();
        });
        Click("btnRemoveExif");
    }

    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.caption, "qt_ui_tests");  // the program file's name
    EXPECT_EQ(box.text, HeldPhotoBoxText(held));
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.owner, &Window().Widget());
    EXPECT_EQ(Column(1),
              (std::vector<std::string>{"不含隐私数据", "发现隐私数据", "不含隐私数据"}));
    EXPECT_EQ(Caption(), Title(3, 1));
    EXPECT_EQ(ReadFile(held), ExifJpeg());
    EXPECT_EQ(ReadFile(c).size(), ExifJpeg().size() - 104);  // the segment and its marker

    Click("btnClearList");
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_EQ(Caption(), "Velmora");
    DropUrls(*List().viewport(), {FileUrl(held)});
    EXPECT_EQ(Column(1), std::vector<std::string>{"发现隐私数据"});
}

// The user closes the window while "清除隐私" runs (the close waits in the event queue when the
// button is pressed): the clearing stops after the photo in hand, the photos after it are left as
// they were, and the window closes as always, opening the closing page once.
TEST_F(QtFormFixture, CloseDuringClearingStopsAfterThePhotoInHand) {
    constexpr int kPhotos = 400;
    std::vector<std::string> paths;
    std::vector<std::string> urls;
    for (int i = 0; i < kPhotos; ++i) {
        paths.push_back(Put("p" + std::to_string(i) + ".jpg", ExifJpeg()));
        urls.push_back(FileUrl(paths.back()));
    }
    DropUrls(*List().viewport(), urls);
    ASSERT_EQ(List().topLevelItemCount(), kPhotos);
    ASSERT_TRUE(Button("btnRemoveExif").isEnabled());
    UrlRecorder browser;
    // The window reads its messages before every photo, however fast the disk; the close comes
    // once the first photo is stripped, so the work is truly in hand.
    clock_.Step(form::TForm1::kMessageInterval);
    const std::string stripped = Soi() + Body();
    bool refused = false;
    bool closed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (closed || ReadFile(paths.front()) != stripped) {
            return;
        }
        closed = true;
        EXPECT_TRUE(Window().Widget().cursor().shape() == Qt::BusyCursor);
        EXPECT_FALSE(Button("btnRemoveExif").isEnabled());
        refused = !Window().Widget().close();
    });
    closer.start(0);

    static_cast<QPushButton&>(Button("btnRemoveExif")).click();
    closer.stop();

    EXPECT_TRUE(refused);
    EXPECT_FALSE(Window().Widget().isVisible());
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{kClosingPage});
    const int done = StrippedBeforeTheStop(paths);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, kPhotos) << "the clearing ran to the end before the close was read";
    std::printf("[ figures  ] closed after %d of %d photos\n", done, kPhotos);
}

}  // namespace
}  // namespace velmora::test
