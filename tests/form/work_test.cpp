// Long work (intake from the dialog or a drop, "清除隐私"): between two photos the window reads
// its messages, which here is the fake application's pump running what a test scripts for it.
// What arrives meanwhile starts nothing; a close stops the work after the photo in hand and then
// closes the window; the rows, the title and the photos come out as without any messages read.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/file_stream.h"
#include "fake/fake_drop.h"
#include "form/error_box.h"
#include "form_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace engine;
using namespace form;

namespace {

const std::string kFound = "发现隐私数据";
const std::string kNotFound = "不含隐私数据";
const std::string kClosingPage =
    std::string("http://") + VELMORA_TEST_CLOSING_HOST + "/m/userrunb.php?Velmora_1.00";
// A photo whose cut is refused: it still reads as carrying Exif data after clearing.
const std::string kLengthPastTheEnd(
    "\xFF\xD8\xFF\xE1\x01\x00"
    "Exif\0\0abc",
    13);
const std::vector<std::string> kButtons = {"btnSelectImages", "btnClearList", "btnRemoveExif"};

enum class Work { Dialog, Drop, Clearing };

class WorkFixture : public FormFixture {
  protected:
    // The window reads its messages before every photo.
    WorkFixture() { clock_.Step(TForm1::kMessageInterval); }

    std::vector<std::string> Photos(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(Put("p" + std::to_string(i) + ".jpg", ExifJpeg()));
        }
        return paths;
    }
    // Runs action when the window reads its messages for the pump-th time from now on (1: the
    // first time, before the first photo).
    void AtPump(int pump, std::function<void()> action) {
        fake::FakeApplication& app = platform_.AppFake();
        const int base = app.ProcessMessagesCalls();
        app.SetPumpScript([&app, base, pump, action] {
            if (app.ProcessMessagesCalls() - base == pump) {
                action();
            }
        });
    }
    // Starts the work over the paths; clearing works on the rows already listed.
    void Start(Work work, const std::vector<std::string>& paths) {
        switch (work) {
            case Work::Dialog:
                Select(paths);
                break;
            case Work::Drop:
                Drop(paths, &List());
                break;
            case Work::Clearing:
                RemoveExif();
                break;
        }
    }
    std::vector<std::string> Names(const std::vector<std::string>& paths, std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i) {
            names.push_back(paths[i].substr(dir_.Path().size() + 1));
        }
        return names;
    }
    bool Stripped(const std::string& path) {
        return ReadFile(path).size() == ExifJpeg().size() - (kExifLength + 2);
    }
};

class EventsDuringWork : public WorkFixture, public testing::WithParamInterface<Work> {};

TEST_P(EventsDuringWork, StartNothing) {
    const std::vector<std::string> photos = Photos(4);
    const std::string other = Put("other.jpg", ExifJpeg());
    if (GetParam() == Work::Clearing) {
        Select(photos);
    }
    fake::FakeOpenPictureDialog& dialog = Window().FindFakeDialog("dlgOpenPic");
    const int dialog_runs = dialog.Runs() + (GetParam() == Work::Dialog ? 1 : 0);
    const std::size_t busy_before = Window().BusyChanges().size();
    const std::size_t progress_before = Window().ProgressShown().size();
    bool seen = false;
    AtPump(2, [&] {
        seen = true;
        for (const std::string& name : kButtons) {
            EXPECT_FALSE(Window().FindFakeButton(name).Enabled()) << name;
        }
        EXPECT_TRUE(Window().Busy());
        // Clicks that reach the buttons all the same, a drop and a header click.
        dialog.ScriptSelection({other});
        for (const std::string& name : kButtons) {
            Window().FindFakeButton(name).Click();
        }
        fake::FakeDrop drop({other});
        EXPECT_TRUE(platform_.AppFake().DropFiles(drop, &List()));
        EXPECT_EQ(drop.FinishCalls(), 1);
        EXPECT_TRUE(drop.IndexesRead().empty());
        List().ClickColumn(0);
    });

    Start(GetParam(), photos);

    ASSERT_TRUE(seen);
    EXPECT_EQ(Captions(), Names(photos, 4));
    EXPECT_EQ(Statuses(),
              std::vector<std::string>(4, GetParam() == Work::Clearing ? kNotFound : kFound));
    EXPECT_EQ(dialog.Runs(), dialog_runs);
    EXPECT_TRUE(List().SortParams().empty());
    EXPECT_FALSE(SortAscending);
    EXPECT_EQ(ReadFile(other), ExifJpeg());
    for (const std::string& name : kButtons) {
        EXPECT_TRUE(Window().FindFakeButton(name).Enabled()) << name;
    }
    EXPECT_EQ(
        std::vector<bool>(Window().BusyChanges().begin() + static_cast<std::ptrdiff_t>(busy_before),
                          Window().BusyChanges().end()),
        (std::vector<bool>{true, false}));
    // How far the work has come, shown each time the messages are read.
    const int total = GetParam() == Work::Clearing ? 8 : 4;
    std::vector<fake::FakeForm::Progress> progress;
    for (int done = 0; done < total; ++done) {
        progress.push_back({done, total});
    }
    EXPECT_EQ(std::vector<fake::FakeForm::Progress>(
                  Window().ProgressShown().begin() + static_cast<std::ptrdiff_t>(progress_before),
                  Window().ProgressShown().end()),
              progress);
    EXPECT_TRUE(ErrorBoxes().empty());
}

std::string WorkName(const testing::TestParamInfo<Work>& info) {
    switch (info.param) {
        case Work::Dialog:
            return "Dialog";
        case Work::Drop:
            return "Drop";
        case Work::Clearing:
            break;
    }
    return "Clearing";
}

INSTANTIATE_TEST_SUITE_P(Works, EventsDuringWork,
                         testing::Values(Work::Dialog, Work::Drop, Work::Clearing), WorkName);

// Listing from the dialog and a drop, then clearing, once without the window reading any
// message and once reading them before every photo, with refused events arriving each time:
// every title set, the rows and the photos come out the same.
TEST_F(FormFixture, ReadingMessagesChangesNoTitleRowOrPhoto) {
    struct Outcome {
        std::vector<std::string> titles, captions, statuses, folders, files;
        int found;
    };
    // The window's clock steps by step at each reading.
    const auto run = [&](std::chrono::steady_clock::duration step) {
        const std::vector<std::string> selected = {
            Put("a.jpg", kLengthPastTheEnd), Put("b.jpg", PlainJpeg()), Put("c.jpg", ExifJpeg()),
            Put("d.jpg", kLengthPastTheEnd)};
        const std::vector<std::string> dropped = {Put("e.jpg", ExifJpeg()),
                                                  Put("f.jpg", kLengthPastTheEnd)};
        ClearList();
        const std::size_t first_title = TitlesSet().size();
        clock_.Step(step);
        platform_.AppFake().SetPumpScript([&] {
            fake::FakeDrop drop({Path("c.jpg")});
            platform_.AppFake().DropFiles(drop, &Window());
            Window().FindFakeButton("btnRemoveExif").Click();
        });
        Select(selected);
        Drop(dropped, &List());
        RemoveExif();
        platform_.AppFake().SetPumpScript(nullptr);
        Outcome outcome{
            {TitlesSet().begin() + static_cast<std::ptrdiff_t>(first_title), TitlesSet().end()},
            Captions(),
            Statuses(),
            Folders(),
            {},
            form_->FoundCount};
        for (const std::string& path : selected) {
            outcome.files.push_back(ReadFile(path));
        }
        for (const std::string& path : dropped) {
            outcome.files.push_back(ReadFile(path));
        }
        return outcome;
    };
    const int pumps_before = platform_.AppFake().ProcessMessagesCalls();
    const Outcome quiet = run({});
    ASSERT_EQ(platform_.AppFake().ProcessMessagesCalls(), pumps_before);
    const Outcome reading = run(TForm1::kMessageInterval);
    EXPECT_EQ(platform_.AppFake().ProcessMessagesCalls(), pumps_before + 4 + 2 + 2 * 6);

    EXPECT_EQ(quiet.titles, (std::vector<std::string>{Title(4, 3), Title(6, 5), Title(6, 1),
                                                      Title(6, 2), Title(6, 3)}));
    EXPECT_EQ(reading.titles, quiet.titles);
    EXPECT_EQ(reading.captions, quiet.captions);
    EXPECT_EQ(reading.statuses, quiet.statuses);
    EXPECT_EQ(reading.folders, quiet.folders);
    EXPECT_EQ(reading.files, quiet.files);
    EXPECT_EQ(reading.found, quiet.found);
    EXPECT_TRUE(ErrorBoxes().empty());
}

struct CloseCase {
    const char* name;
    Work work;
    int close_at_pump;  // of the work's own; clearing 4 rows reads 4 times per pass
    int rows;           // listed afterwards
    int stripped;       // photos stripped (the first ones)
    std::vector<std::string> statuses;
    std::vector<std::string> titles;  // set during the work
};

void PrintTo(const CloseCase& value, std::ostream* out) {
    *out << value.name;
}

class CloseDuringWork : public WorkFixture, public testing::WithParamInterface<CloseCase> {};

// The close is held back: the work stops after the photo in hand, the photos not reached are
// left as they are, and then the window closes as always.
TEST_P(CloseDuringWork, StopsAfterThePhotoInHandThenCloses) {
    const CloseCase& c = GetParam();
    const std::vector<std::string> photos = Photos(4);
    if (c.work == Work::Clearing) {
        Select(photos);
    }
    const std::size_t titles_before = TitlesSet().size();
    AtPump(c.close_at_pump, [&] {
        Window().Close();
        // What arrives after the close in the same breath starts nothing and closes nothing.
        fake::FakeDrop drop({photos[3]});
        platform_.AppFake().DropFiles(drop, &List());
        EXPECT_FALSE(Window().Closed());
    });

    Start(c.work, photos);

    EXPECT_TRUE(Window().Closed());
    EXPECT_EQ(Window().CloseCalls(), 2);  // the user's, held back, and the one carried out
    ASSERT_EQ(platform_.ShellFake().OpenedAddresses().size(), 1u);
    EXPECT_EQ(platform_.ShellFake().OpenedAddresses()[0].address, kClosingPage);
    EXPECT_EQ(Captions(), Names(photos, static_cast<std::size_t>(c.rows)));
    EXPECT_EQ(Statuses(), c.statuses);
    for (int i = 0; i < 4; ++i) {
        if (i < c.stripped) {
            EXPECT_TRUE(Stripped(photos[i])) << i;
        } else {
            EXPECT_EQ(ReadFile(photos[i]), ExifJpeg()) << i;
        }
    }
    EXPECT_EQ(
        std::vector<std::string>(TitlesSet().begin() + static_cast<std::ptrdiff_t>(titles_before),
                                 TitlesSet().end()),
        c.titles);
    EXPECT_TRUE(ErrorBoxes().empty());
    // Drops still queued are let go.
    EXPECT_TRUE(Drop({photos[3]}, &List()));
    EXPECT_EQ(List().Count(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Works, CloseDuringWork,
    testing::Values(
        // Intake ends as a finished one does: the title is rebuilt.
        CloseCase{"Dialog", Work::Dialog, 3, 2, 0, {kFound, kFound}, {Title(2, 2)}},
        CloseCase{"Drop", Work::Drop, 3, 2, 0, {kFound, kFound}, {Title(2, 2)}},
        // Stopped in the first pass: the rows and the title are left as they were.
        CloseCase{"ClearingFirstPass", Work::Clearing, 3, 4, 2, std::vector(4, kFound), {}},
        // Stopped in the second pass: the rows not reached keep their status, the title shows
        // the count reached.
        CloseCase{"ClearingSecondPass",
                  Work::Clearing,
                  4 + 3,
                  4,
                  4,
                  {kNotFound, kNotFound, kFound, kFound},
                  {Title(4, 0)}}),
    RowName());

// An error the work ends with is shown while the window is still there; the window closes
// after.
TEST_F(WorkFixture, CloseDuringClearingShowsTheErrorFirst) {
    const std::string held = Put("held.jpg", ExifJpeg());
    std::vector<std::string> photos = Photos(3);
    photos.insert(photos.begin(), held);
    Select(photos);
    bool closed_at_box = true;
    platform_.App().SetOnException([&](const std::exception& error) {
        closed_at_box = Window().Closed();
        ShowDefaultError(platform_, error);
    });
    {
        FileStream holder(held, FileStream::Mode::OpenExisting);
        AtPump(4 + 3, [&] { Window().Close(); });  // second pass, before the third row
        RemoveExif();
    }

    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text, HeldPhotoBoxText(held));
    EXPECT_FALSE(closed_at_box);
    EXPECT_TRUE(Window().Closed());
    EXPECT_EQ(platform_.ShellFake().OpenedAddresses().size(), 1u);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{kFound, kNotFound, kFound, kFound}));
}

// The end of the session stops the work after the photo in hand, as a close does, but the
// window stays and the closing page is not opened, even for a close asked for before; no work
// starts after it.
TEST_F(WorkFixture, SessionEndStopsTheWorkWithoutClosing) {
    const std::vector<std::string> photos = Photos(4);
    Select(photos);
    AtPump(3, [&] {
        Window().Close();
        Window().EndSession();
    });

    RemoveExif();

    EXPECT_FALSE(Window().Closed());
    EXPECT_TRUE(platform_.ShellFake().OpenedAddresses().empty());
    EXPECT_TRUE(Stripped(photos[0]));
    EXPECT_TRUE(Stripped(photos[1]));
    EXPECT_EQ(ReadFile(photos[2]), ExifJpeg());
    EXPECT_EQ(ReadFile(photos[3]), ExifJpeg());
    EXPECT_EQ(Statuses(), std::vector<std::string>(4, kFound));
    EXPECT_FALSE(Window().Busy());

    platform_.AppFake().SetPumpScript(nullptr);
    EXPECT_TRUE(Drop({Put("late.jpg", ExifJpeg())}, &List()));
    EXPECT_EQ(List().Count(), 4);
    RemoveExif();
    EXPECT_EQ(ReadFile(photos[2]), ExifJpeg());
}

}  // namespace
}  // namespace velmora::test
