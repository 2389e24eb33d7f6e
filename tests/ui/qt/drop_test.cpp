// Files dropped from a file manager, delivered as Qt delivers them, through the application's
// event filter that plays the message hook.
#include <QString>

#include "qt_form_fixture.h"

namespace velmora::test {
namespace {

TEST_F(QtFormFixture, DropOfSeveralFilesKeepsTheFileManagersOrder) {
    const std::string c = Put("c.jpg", ExifJpeg());
    const std::string a = Put("a.jpg", PlainJpeg());
    const std::string b = Put("b.JPEG", ExifJpeg());
    const std::string png = Put("x.png", "png");
    DropUrls(*List().viewport(),
             {FileUrl(c), "http://velmora.example/web.jpg", FileUrl(a), FileUrl(png), FileUrl(b)});
    EXPECT_EQ(Column(0), (std::vector<std::string>{"c.jpg", "a.jpg", "b.JPEG"}));
    EXPECT_EQ(Column(1),
              (std::vector<std::string>{"发现隐私数据", "不含隐私数据", "发现隐私数据"}));
    EXPECT_EQ(form_->PicCount(), 3);
    EXPECT_EQ(form_->FoundCount, 2);

    // On the window itself, outside the list; a file listed already is not taken twice.
    const std::string d = Put("d.jpg", PlainJpeg());
    DropUrls(Window().Widget(), {FileUrl(a), FileUrl(d)}, QPoint(400, 20));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"c.jpg", "a.jpg", "b.JPEG", "d.jpg"}));
}

// Folders are not opened: a dropped folder is one name, and no photo.
TEST_F(QtFormFixture, DropOfAFolderTakesNothing) {
    MakeFolder(dir_ / "album.jpg");
    Put("album.jpg/inside.jpg", ExifJpeg());
    MakeFolder(dir_ / "photos");
    Put("photos/inside.jpg", ExifJpeg());
    DropUrls(*List().viewport(), {FileUrl(dir_ / "album.jpg"), FileUrl(dir_ / "photos")});
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_EQ(form_->PicCount(), 0);
}

// Linux names are taken whole: the 255-character cut of dropped names belongs to the Windows
// interface. Three folders of 80 Chinese characters (240 bytes each) make a path far longer.
TEST_F(QtFormFixture, LongChinesePathIsTakenWhole) {
    std::string folder;
    for (int i = 0; i < 80; ++i) {
        folder += "照";
    }
    std::string relative;
    for (int level = 0; level < 3; ++level) {
        relative += folder + "/";
        MakeFolder(dir_ / relative.substr(0, relative.size() - 1));
    }
    const std::string photo = Put(relative + "片.jpg", ExifJpeg());
    ASSERT_GT(QString::fromStdString(photo).size(), 255);  // characters
    DropUrls(*List().viewport(), {FileUrl(photo)});
    EXPECT_EQ(Column(0), std::vector<std::string>{"片.jpg"});
    EXPECT_EQ(Column(2), std::vector<std::string>{dir_.Path() + "/" + relative});
}

}  // namespace
}  // namespace velmora::test
