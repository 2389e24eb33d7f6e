/*
 * Tests the window's dealings with the shell: the link label's hover look and clicks, the closing
 * page, the order of start-up calls with and without the message filter, and a whole run of
 * RunVelmora, including the command-line intake. The fixture tests drive the form through fake
 * controls. The start-up tests build their own FakePlatform, so its call log holds only that
 * start. The RunVelmora tests act inside the script set with SetRunScript, which runs while the
 * window is up, and check the results after the run returns.
 */
#include <gtest/gtest.h>

#include "engine/file_stream.h"
#include "fake/fake_platform.h"
#include "form/run_velmora.h"
#include "form_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;
using namespace form;

namespace {

using ShowCommand = ui::ShowCommand;

// The expected addresses come from build-time macros rather than being written out here.
const std::string kMakerAddress = VELMORA_TEST_MAKER_URL;
const std::string kClosingPage =
    std::string("http://") + VELMORA_TEST_CLOSING_HOST + "/m/userrunb.php?Velmora_1.00";

TEST_F(FormFixture, LinkLabelFollowsThePointer) {
    fake::FakeLabel& label = Window().FindFakeLabel("lblURL");
    // The starting colour is whatever the layout's font gives, and teal is what this window's
    // layout is expected to give.
    const ui::Color teal{0, 128, 128};
    EXPECT_EQ(label.CurrentColor(), teal);

    // Entering turns the link blue and underlined.
    label.MouseEnter();
    EXPECT_EQ(label.CurrentColor(), (ui::Color{0, 0, 255}));
    EXPECT_EQ(label.CurrentStyle(), ui::FontStyle::Underline);

    // Leaving must restore both the colour and the style.
    label.MouseLeave();
    EXPECT_EQ(label.CurrentColor(), teal);
    EXPECT_EQ(label.CurrentStyle(), ui::FontStyle::Plain);
}

// A double click delivers a click and then the double click: the page opens twice.
TEST_F(FormFixture, LinkLabelOpensTheMakersPage) {
    fake::FakeLabel& label = Window().FindFakeLabel("lblURL");
    // A single click opens the page once, with the plain show command.
    label.Click();
    ASSERT_EQ(platform_.ShellFake().OpenedAddresses().size(), 1u);
    EXPECT_EQ(platform_.ShellFake().OpenedAddresses()[0].address, kMakerAddress);
    EXPECT_EQ(platform_.ShellFake().OpenedAddresses()[0].show, ShowCommand::Show);

    // DoubleClick sends a click and then a double click, so the count goes from 1 to 3: the
    // earlier click plus two more.
    label.DoubleClick();
    ASSERT_EQ(platform_.ShellFake().OpenedAddresses().size(), 3u);
    for (const auto& opened : platform_.ShellFake().OpenedAddresses()) {
        EXPECT_EQ(opened.address, kMakerAddress);
        EXPECT_EQ(opened.show, ShowCommand::Show);
    }
}

TEST_F(FormFixture, ClosingReleasesTheListAndOpensTheClosingPageOnce) {
    Select({Put("a.jpg", ExifJpeg())});
    // The first close empties the list, so PicCount is 0 afterwards.
    Window().Close();
    EXPECT_EQ(form_->PicCount(), 0);
    // A second close must not open the closing page again, so exactly one address is recorded.
    Window().Close();

    ASSERT_EQ(platform_.ShellFake().OpenedAddresses().size(), 1u);
    EXPECT_EQ(platform_.ShellFake().OpenedAddresses()[0].address, kClosingPage);
    EXPECT_EQ(platform_.ShellFake().OpenedAddresses()[0].show, ShowCommand::ShowMaximized);
}

struct CreateCase {
    const char* name;
    bool filter_present;
    // The exact call log expected once the form has been built, in order.
    std::vector<std::string> calls;
};

void PrintTo(const CreateCase& value, std::ostream* out) {
    *out << value.name;
}

// This table does not use the fixture: each case builds its own FakePlatform, so the log starts
// empty.
class FormCreateTable : public testing::TestWithParam<CreateCase> {};

TEST_P(FormCreateTable, PreparesIconsAndDropsInOrder) {
    fake::FakePlatform platform;
    platform.ShellFake().SetMessageFilterPresent(GetParam().filter_present);
    TForm1 form(platform);

    // Comparing the whole log also checks the order: the filter is looked up after the image list
    // is shared, and it is released before drops are accepted.
    EXPECT_EQ(platform.Log().Entries(), GetParam().calls);
    fake::FakeForm& window = platform.AppFake().MainForm();
    // The image list must hold exactly the handle the shell answered.
    EXPECT_EQ(window.FindFakeImageList("ImageListSystem").SharedHandle(),
              platform.ShellFake().SystemListHandle());
    EXPECT_TRUE(window.AcceptsDrops());
    EXPECT_TRUE(window.FindFakeListView("lvPicList").AcceptsDrops());
    EXPECT_TRUE(platform.AppFake().HasMessageHook());
    EXPECT_EQ(form.PicCount(), 0);
    EXPECT_EQ(window.Caption(), "Velmora");
}

// With the filter absent, the two Allow entries and the release are missing, and the other calls
// keep the same order.
INSTANTIATE_TEST_SUITE_P(
    MessageFilter, FormCreateTable,
    testing::Values(CreateCase{"Present",
                               true,
                               {"CreateForm Form1", "SystemSmallImageList", "ShareHandle",
                                "LookupMessageFilter", "Allow CopyGlobalData", "Allow DropFiles",
                                "ReleaseMessageFilter", "AcceptDroppedFiles Form1",
                                "AcceptDroppedFiles lvPicList", "SetOnMessage"}},
                    CreateCase{"Absent",
                               false,
                               {"CreateForm Form1", "SystemSmallImageList", "ShareHandle",
                                "LookupMessageFilter", "AcceptDroppedFiles Form1",
                                "AcceptDroppedFiles lvPicList", "SetOnMessage"}}),
    RowName());

// The start-up: the window is shown, the message loop runs with the window's logic hooked to
// it, an error that a drop lets out reaches the default handler's box, and closing opens the
// closing page.
TEST(RunVelmora, RunsTheWindowUntilItCloses) {
    // Set by hand, since this test does not use the fixture.
    SortAscending = false;
    TempDir dir;
    const std::string held = dir / "held.jpg";
    WriteFile(held, ExifJpeg());
    fake::FakePlatform platform;
    platform.AppFake().SetExeName(dir / "VELMORA.EXE");
    bool hooked = false;
    int shown = 0;
    // The script runs from Run while the window is up. It records what holds at that moment, for
    // checking after RunVelmora returns.
    platform.AppFake().SetRunScript([&] {
        hooked = platform.AppFake().HasMessageHook();
        shown = platform.AppFake().MainForm().ShowCalls();
        // The file is held open while it is dropped, so the drop lets out an error that should
        // reach the default handler as a box.
        FileStream holder(held, FileStream::Mode::OpenExisting);
        fake::FakeDrop drop({held});
        platform.AppFake().DropFiles(drop, &platform.AppFake().MainForm());
    });

    // RunVelmora answers 0 after the run ends.
    EXPECT_EQ(RunVelmora(platform), 0);

    EXPECT_TRUE(hooked);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(platform.AppFake().RunCalls(), 1);
    // There must be exactly one box, with the text built for a held photo and the program's name
    // as its caption.
    ASSERT_EQ(platform.AppFake().ErrorBoxes().size(), 1u);
    EXPECT_EQ(platform.AppFake().ErrorBoxes()[0].text, HeldPhotoBoxText(held));
    EXPECT_EQ(platform.AppFake().ErrorBoxes()[0].caption, "Velmora");
    // The close at the end of the run opens the closing page exactly once.
    ASSERT_EQ(platform.ShellFake().OpenedAddresses().size(), 1u);
    EXPECT_EQ(platform.ShellFake().OpenedAddresses()[0].address, kClosingPage);
    // The hook does not outlive the window.
    EXPECT_FALSE(platform.AppFake().HasMessageHook());
    // The error went to the box and did not get past the handler.
    EXPECT_TRUE(platform.AppFake().UncaughtErrors().empty());
}

// The rows, the sub-items and the titles set of one start of the program, with a session.
struct Session {
    std::vector<std::string> captions;
    std::vector<std::string> statuses;
    std::vector<std::string> folders;
    std::vector<std::string> titles;
    int boxes = 0;
    // Comparing field by field lets a whole session be checked in one EXPECT_EQ.
    friend bool operator==(const Session& a, const Session& b) {
        return a.captions == b.captions && a.statuses == b.statuses && a.folders == b.folders &&
               a.titles == b.titles && a.boxes == b.boxes;
    }
};

// Runs one full start with the given command line, drops the given paths once the loop is running
// if there are any, and captures what the list and the title show at that moment.
Session Started(const std::vector<std::string>& command_line,
                const std::vector<std::string>& dropped) {
    fake::FakePlatform platform;
    platform.AppFake().SetCommandLine(command_line);
    Session session;
    platform.AppFake().SetRunScript([&] {
        fake::FakeForm& window = platform.AppFake().MainForm();
        if (!dropped.empty()) {
            fake::FakeDrop drop(dropped);
            platform.AppFake().DropFiles(drop, &window);
        }
        fake::FakeListView& list = window.FindFakeListView("lvPicList");
        // Captured while the window is still up; boxes is filled in only after RunVelmora returns.
        session = {list.Captions(), list.Column(kStatusColumn), list.Column(kFolderColumn),
                   window.Captions(), 0};
    });
    // The exit code is not checked here, only what the run left behind.
    RunVelmora(platform);
    session.boxes = static_cast<int>(platform.AppFake().ErrorBoxes().size());
    return session;
}

// Photos the program is started with ("Open with", "Send to", a drag onto its icon) are taken
// in once the window shows, exactly as a drop of the same paths: the same checks, the same
// order, and the title rebuilt after them.
TEST(RunVelmora, TakesInTheCommandLineAsADrop) {
    TempDir dir;
    WriteFile(dir / "b.jpg", ExifJpeg());
    WriteFile(dir / "a.JPG", PlainJpeg());
    WriteFile(dir / "notes.txt", "not a photo");
    // A photo, a non-photo, a missing path and a second photo with an upper-case extension, in
    // that order.
    const std::vector<std::string> paths{dir / "b.jpg", dir / "notes.txt", dir / "missing.jpg",
                                         dir / "a.JPG"};
    const Session started = Started(paths, {});
    // Only the two photos are listed, in command-line order; notes.txt and missing.jpg are skipped
    // without a box.
    EXPECT_EQ(started.captions, (std::vector<std::string>{"b.jpg", "a.JPG"}));
    EXPECT_EQ(started.statuses, (std::vector<std::string>{"发现隐私数据", "不含隐私数据"}));
    // Each folder is the temporary folder followed by a separator.
    EXPECT_EQ(started.folders, std::vector<std::string>(2, dir.Path() + Separator()));
    // The title is set once, for 2 files of which 1 has the data.
    EXPECT_EQ(started.titles, std::vector<std::string>{Title(2, 1)});
    EXPECT_EQ(started.boxes, 0);
    // Dropping the same paths after a start with no arguments must give an identical session: the
    // same rows, titles and box count.
    EXPECT_EQ(started, Started({}, paths));
}

}  // namespace
}  // namespace velmora::test
