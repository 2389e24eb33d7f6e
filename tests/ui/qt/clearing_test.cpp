// "清除隐私" with a photo that another program holds open, the error box it ends in, and
// "清空列表".
#include <QAbstractButton>
#include <QMessageBox>

#include "engine/file_stream.h"
#include "qt_form_fixture.h"
#include "support/temp_dir.h"

namespace velmora::test {
namespace {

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

}  // namespace
}  // namespace velmora::test
