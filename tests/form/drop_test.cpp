/*
 * Checks how the form takes files dropped from the shell. Each test builds files through the
 * fixture, then delivers a FakeDrop through the fake application, as a message the hook sees. The
 * tests read back rows, statuses, counts and titles, and what was asked of the drop. The drop's
 * record shows that every name is read and that Finish is called once per drop, taken or not.
 */
#include <gtest/gtest.h>

#include "fake/fake_drop.h"
#include "form_fixture.h"
#include "support/param_name.h"

namespace velmora::test {
namespace {

// Rows follow the shell's order; folders and other files are skipped; the title is rebuilt
// after the drop.
TEST_F(FormFixture, DropAddsRowsInTheShellsOrder) {
    // This photo is selected before the drop, which is why the first title is Title(1, 1).
    Select({Put("first.jpg", ExifJpeg())});
    MakeFolder(Path("folder.jpg"));
    fake::FakeDrop drop({Put("c.jpg", ExifJpeg()), Put("a.jpg", PlainJpeg()), Path("folder.jpg"),
                         Put("b.JPEG", ExifJpeg()), Put("d.png", ExifJpeg())});

    // folder.jpg and d.png add no rows, so the four rows are first.jpg, c.jpg, a.jpg and b.JPEG.
    // Three of them carry Exif data, a.jpg being the plain one, which gives PicCount 4 and
    // FoundCount 3.
    EXPECT_TRUE(platform_.AppFake().DropFiles(drop, &List()));

    EXPECT_EQ(Captions(), (std::vector<std::string>{"first.jpg", "c.jpg", "a.jpg", "b.JPEG"}));
    EXPECT_EQ(Statuses().back(), "发现隐私数据");
    EXPECT_EQ(form_->PicCount(), 4);
    EXPECT_EQ(form_->FoundCount, 3);
    EXPECT_EQ(drop.FinishCalls(), 1);
    // Every index is read, the skipped folder and .png included, so skipping is decided after
    // reading the name.
    EXPECT_EQ(drop.IndexesRead(), (std::vector<unsigned>{0, 1, 2, 3, 4}));
    // Only two titles are set, so the drop rebuilds the title once and not once per row.
    EXPECT_EQ(TitlesSet(), (std::vector<std::string>{Title(1, 1), Title(4, 3)}));
}

struct DropTarget {
    const char* name;
    ui::AppMessage::Kind kind;
    int window;  // 0 the form, 1 the list, 2 a window that is not ours
    bool taken;
};

void PrintTo(const DropTarget& value, std::ostream* out) {
    *out << value.name;
}

class DropTargetTable : public FormFixture, public testing::WithParamInterface<DropTarget> {};

TEST_P(DropTargetTable, OnlyDropsOnOurWindowsAreTaken) {
    // Indexed by the row's window field; the null entry is a window that is not ours.
    ui::Window* const windows[] = {&Window(), &List(), nullptr};
    fake::FakeDrop drop({Put("a.jpg", ExifJpeg())});
    ui::AppMessage message;
    message.kind = GetParam().kind;
    message.window = windows[GetParam().window];
    message.drop = &drop;

    const bool handled = platform_.AppFake().Deliver(message);

    EXPECT_EQ(handled, GetParam().taken);
    EXPECT_EQ(List().Count(), GetParam().taken ? 1 : 0);
    // A drop that is not taken is not finished either.
    EXPECT_EQ(drop.FinishCalls(), GetParam().taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DropTargetTable,
    testing::Values(DropTarget{"OnTheForm", ui::AppMessage::Kind::DropFiles, 0, true},
                    DropTarget{"OnTheList", ui::AppMessage::Kind::DropFiles, 1, true},
                    DropTarget{"OnAnotherWindow", ui::AppMessage::Kind::DropFiles, 2, false},
                    DropTarget{"OtherMessageForTheList", ui::AppMessage::Kind::Other, 1, false}),
    RowName());

// A dropped name is taken whole, however long: three folders of 80 Chinese characters make a
// path far past 255 characters (and past MAX_PATH on Windows).
TEST_F(FormFixture, LongDroppedPathIsTakenWhole) {
    const std::string folder = [] {
        std::string name;
        for (int i = 0; i < 80; ++i) {
            name += "照";
        }
        return name;
    }();
    std::string relative;
    for (int level = 0; level < 3; ++level) {
        relative += folder + "/";
        // Each level is made in turn, since each needs its parent; the substr drops the trailing
        // "/".
        MakeFolder(Path(relative.substr(0, relative.size() - 1)));
    }
    const std::string photo = Put(relative + "片.jpg", ExifJpeg());

    EXPECT_TRUE(Drop({photo}, &List()));
    EXPECT_EQ(Captions(), std::vector<std::string>{"片.jpg"});
    // The folder shown keeps its trailing separator, as Path(relative) does.
    EXPECT_EQ(Folders(), std::vector<std::string>{Path(relative)});
    EXPECT_EQ(Statuses(), std::vector<std::string>{"发现隐私数据"});
    RemoveExif();
    EXPECT_EQ(Statuses(), std::vector<std::string>{"不含隐私数据"});
    // Cleaning works on the long path too: the file shrinks by kExifLength + 2 bytes, as in the
    // short-path tests.
    EXPECT_EQ(ReadFile(photo).size(), ExifJpeg().size() - (kExifLength + 2));
}

// After the form is closed a drop is still finished once, but no name is read and no row is added.
TEST_F(FormFixture, AfterClosingDropsTakeNothing) {
    Window().Close();
    fake::FakeDrop drop({Put("a.jpg", ExifJpeg())});
    platform_.AppFake().DropFiles(drop, &List());
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(drop.FinishCalls(), 1);
    EXPECT_TRUE(drop.IndexesRead().empty());
}

}  // namespace
}  // namespace velmora::test
