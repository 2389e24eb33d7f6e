// Files dropped from a file manager, delivered as Qt delivers them, through the application's
// event filter that plays the message hook.
#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QTreeWidget>

#include <unistd.h>

#include <vector>

#include "form/run_velmora.h"
#include "qt_form_fixture.h"
#include "url_recorder.h"

namespace velmora::test {

using namespace form;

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

// A name that is no UTF-8 (Latin-1 bytes, as in a folder unpacked from an old zip file) is
// shown with U+FFFD but taken, probed and cleaned by its own bytes; the file whose name is the
// UTF-8 of that shown text, beside it, is never touched.
TEST_F(QtFormFixture, NameInAnotherEncodingKeepsItsBytesBesideItsLookAlike) {
    const std::string latin1 = Put("caf\xE9 \xFF\xFE.jpg", ExifJpeg());
    const std::string look_alike = Put("caf\uFFFD \uFFFD\uFFFD.jpg", ExifJpeg());
    DropUrls(*List().viewport(), {FileUrl(latin1)});

    EXPECT_EQ(Column(0), std::vector<std::string>{"caf\uFFFD \uFFFD\uFFFD.jpg"});  // shown
    ASSERT_EQ(form_->lvPicList->Count(), 1);
    EXPECT_EQ(form_->lvPicList->Item(0).Caption(), "caf\xE9 \xFF\xFE.jpg");  // kept
    EXPECT_EQ(Column(1), std::vector<std::string>{"发现隐私数据"});

    Click("btnRemoveExif");
    EXPECT_EQ(Column(1), std::vector<std::string>{"不含隐私数据"});
    EXPECT_EQ(ReadFile(latin1).size(), ExifJpeg().size() - 104);
    EXPECT_EQ(ReadFile(look_alike), ExifJpeg());
    EXPECT_EQ(form_->PicCount(), 1);
}

// Names are bytes on Linux: two photos whose names differ only in letter case are two rows, and
// both are cleaned.
TEST_F(QtFormFixture, NamesThatDifferInLetterCaseAreTwoPhotos) {
    const std::string upper = Put("IMG_1.JPG", ExifJpeg());
    const std::string lower = Put("img_1.jpg", ExifJpeg());
    DropUrls(*List().viewport(), {FileUrl(upper), FileUrl(lower), FileUrl(upper)});
    EXPECT_EQ(Column(0), (std::vector<std::string>{"IMG_1.JPG", "img_1.jpg"}));
    Click("btnRemoveExif");
    EXPECT_EQ(ReadFile(upper).size(), ExifJpeg().size() - 104);
    EXPECT_EQ(ReadFile(lower).size(), ExifJpeg().size() - 104);
}

// Only local files: a file: URL naming another host is left out like an http: URL, even when
// its path names a local file; "localhost" is this machine.
TEST_F(QtFormFixture, FileUrlOfAnotherHostIsIgnored) {
    const std::string photo = Put("a.jpg", ExifJpeg());
    const std::string path_url = FileUrl(photo).substr(std::string("file://").size());
    DropUrls(*List().viewport(), {"file://otherhost" + path_url});
    EXPECT_EQ(List().topLevelItemCount(), 0);
    DropUrls(*List().viewport(), {"file://localhost" + path_url});
    EXPECT_EQ(Column(0), std::vector<std::string>{"a.jpg"});
}

// Started with paths (a file manager's "Open with", or a drag onto the program's icon), the
// program takes them in once its window shows, as a drop of them: two JPEGs of four (one is no
// JPEG, one is missing), a relative one from the working folder, the title counting them.
TEST(QtCommandLine, PathsAreTakenInAsADrop) {
    TempDir dir;
    WriteFile(dir / "b.jpg", ExifJpeg());
    WriteFile(dir / "a.JPG", PlainJpeg());
    WriteFile(dir / "notes.txt", "not a photo");
    std::vector<char> was(4096);
    ASSERT_NE(::getcwd(was.data(), was.size()), nullptr);
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);

    UrlRecorder browser;  // the closing page
    std::vector<std::string> captions;
    std::vector<std::string> folders;
    std::string title;
    ui::qt::QtPlatform platform;
    platform.QtApp().SetCommandLine({dir / "b.jpg", "notes.txt", dir / "missing.jpg", "a.JPG"});
    // The paths arrive through the queue once the window shows, which a loaded machine can delay
    // well past any fixed wait: look until two rows are there (or ten seconds have gone), then
    // let a few more events through, so that a wrong third row would show too.
    const auto window = [] {
        return QApplication::activeWindow() != nullptr ? QApplication::activeWindow()
                                                       : QApplication::topLevelWidgets().value(0);
    };
    const auto rows = [&window] {
        QWidget* shown = window();
        auto* list = shown != nullptr ? shown->findChild<QTreeWidget*>() : nullptr;
        return list != nullptr ? list->topLevelItemCount() : 0;
    };
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (rows() < 2 && waited.elapsed() < 10000) {
            return;
        }
        poll.stop();
        QTimer::singleShot(50, [&] {
            QWidget* shown = window();
            auto* list = shown != nullptr ? shown->findChild<QTreeWidget*>() : nullptr;
            for (int row = 0; list != nullptr && row < list->topLevelItemCount(); ++row) {
                captions.push_back(list->topLevelItem(row)->text(0).toStdString());
                folders.push_back(list->topLevelItem(row)->text(2).toStdString());
            }
            title = shown != nullptr ? shown->windowTitle().toStdString() : "";
            for (QWidget* top : QApplication::topLevelWidgets()) {
                top->close();
            }
        });
    });
    poll.start(10);
    RunVelmora(platform);
    ASSERT_EQ(::chdir(was.data()), 0);

    EXPECT_EQ(captions, (std::vector<std::string>{"b.jpg", "a.JPG"}));
    EXPECT_EQ(folders, std::vector<std::string>(2, dir.Path() + "/"));
    EXPECT_EQ(title, Title(2, 1));
}

}  // namespace
}  // namespace velmora::test
