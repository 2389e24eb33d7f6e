// Intake goes on past a photo it cannot open, whichever way the photos come: the open dialog, a
// drop, or the program's command line. Every other photo is listed in the order given, the
// title is rebuilt, and then one error box names the photos left out.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "engine/file_stream.h"
#include "engine/system_error.h"
#include "fake/fake_drop.h"
#include "form/run_velmora.h"
#include "form_fixture.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace engine;
using namespace form;

namespace {

// The system's error numbers for a photo another program holds open and for a path longer than
// the system takes.
#ifdef _WIN32
constexpr int kHeldElsewhere = 32;  // ERROR_SHARING_VIOLATION
constexpr int kPathTooLong = 206;   // ERROR_FILENAME_EXCED_RANGE
#else
constexpr int kHeldElsewhere = EAGAIN;
constexpr int kPathTooLong = ENAMETOOLONG;
#endif

enum class Way { Dialog, Drop, CommandLine };

struct UnopenedCase {
    std::string name;
    Way way;
    std::vector<int> held;  // of the five photos given, those another program holds open
};

void PrintTo(const UnopenedCase& value, std::ostream* out) {
    *out << value.name;
}

std::vector<UnopenedCase> Cases() {
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"Dialog", Way::Dialog}, {"Drop", Way::Drop}, {"CommandLine", Way::CommandLine}};
    const struct {
        const char* name;
        std::vector<int> held;
    } positions[] = {{"First", {0}}, {"Middle", {2}}, {"Last", {4}}, {"Two", {1, 3}}};
    std::vector<UnopenedCase> cases;
    for (const auto& way : ways) {
        for (const auto& position : positions) {
            cases.push_back({std::string(way.name) + position.name, way.way, position.held});
        }
    }
    return cases;
}

// What the user sees once the intake is over.
struct Outcome {
    std::vector<std::string> captions;
    std::vector<std::string> titles;  // set during the intake
    std::vector<fake::FakeApplication::ErrorBox> boxes;
};

class UnopenedTable : public FormFixture, public testing::WithParamInterface<UnopenedCase> {
  protected:
    Outcome TakeIn(const std::vector<std::string>& paths) {
        switch (GetParam().way) {
            case Way::Dialog:
                Select(paths);
                break;
            case Way::Drop: {
                fake::FakeDrop drop(paths);
                platform_.AppFake().DropFiles(drop, &List());
                EXPECT_EQ(drop.FinishCalls(), 1);
                EXPECT_EQ(drop.IndexesRead(), (std::vector<unsigned>{0, 1, 2, 3, 4}));
                break;
            }
            case Way::CommandLine:
                return Started(paths);
        }
        return {Captions(), TitlesSet(), ErrorBoxes()};
    }

    // The program started with the paths, as its start-up runs it.
    static Outcome Started(const std::vector<std::string>& paths) {
        fake::FakePlatform platform;
        platform.AppFake().SetCommandLine(paths);
        Outcome outcome;
        platform.AppFake().SetRunScript([&] {
            fake::FakeForm& window = platform.AppFake().MainForm();
            outcome = {window.FindFakeListView("lvPicList").Captions(), window.Captions(),
                       platform.AppFake().ErrorBoxes()};
        });
        RunVelmora(platform);
        EXPECT_TRUE(platform.AppFake().UncaughtErrors().empty());
        return outcome;
    }
};

TEST_P(UnopenedTable, OthersListedInOrderThenOneBoxNamesTheHeldOnes) {
    std::vector<std::string> paths;
    std::vector<std::string> listed;
    int found = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "p" + std::to_string(i) + ".jpg";
        paths.push_back(Put(name, i % 2 == 0 ? ExifJpeg() : PlainJpeg()));
    }
    std::vector<std::string> held;
    std::vector<std::unique_ptr<FileStream>> holders;
    for (int i = 0; i < 5; ++i) {
        bool is_held = false;
        for (int h : GetParam().held) {
            is_held = is_held || h == i;
        }
        if (is_held) {
            held.push_back(paths[static_cast<std::size_t>(i)]);
            holders.push_back(std::make_unique<FileStream>(paths[static_cast<std::size_t>(i)],
                                                           FileStream::Mode::OpenExisting));
        } else {
            listed.push_back("p" + std::to_string(i) + ".jpg");
            found += i % 2 == 0 ? 1 : 0;
        }
    }

    const Outcome outcome = TakeIn(paths);
    holders.clear();

    const int rows = static_cast<int>(listed.size());
    EXPECT_EQ(outcome.captions, listed);
    // The title counts the window's path list: the photos left out left no entry behind.
    EXPECT_EQ(outcome.titles, std::vector<std::string>{Title(rows, found)});
    ASSERT_EQ(outcome.boxes.size(), 1u);
    EXPECT_EQ(outcome.boxes[0].text,
              held.size() == 1 ? HeldPhotoBoxText(held[0]) : HeldPhotosBoxText(held));
    EXPECT_EQ(outcome.boxes[0].caption, "Velmora");
    // The box comes once the rows are in and the title counts them.
    EXPECT_EQ(outcome.boxes[0].window_caption, Title(rows, found));
}

INSTANTIATE_TEST_SUITE_P(Positions, UnopenedTable, testing::ValuesIn(Cases()), RowName());

// Every photo given is listed or named, whatever keeps it out: held by another program, a path
// longer than the system takes, a pipe named like a photo. Only what is skipped by rule (another
// extension, a folder, a missing file) goes without a word. Where the messages differ, each
// stands beside its path.
TEST_F(FormFixture, EveryPhotoThatCannotBeOpenedIsNamed) {
    const std::string held = Put("held.jpg", ExifJpeg());
    // Longer than a path may be on either system (PATH_MAX, and the "\\?\" form's 32,767).
    const std::string too_long = Path(std::string(33000, 'a') + ".jpg");
    std::vector<std::string> given = {held, Put("a.jpg", ExifJpeg()), too_long, Path("missing.jpg"),
                                      Put("b.txt", ExifJpeg())};
    std::vector<std::string> expected = {
        "",  // the head line, once the number is known
        "\"" + held + "\"：" + SystemErrorMessage(kHeldElsewhere),
        "\"" + too_long + "\"：" + SystemErrorMessage(kPathTooLong)};
#ifndef _WIN32
    const std::string pipe = Path("pipe.jpg");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    given.push_back(pipe);
    expected.push_back("\"" + pipe + "\"：" + SystemErrorMessage(EINVAL));
#endif
    given.push_back(Put("c.jpg", PlainJpeg()));
    expected[0] = "无法打开以下 " + std::to_string(expected.size() - 1) + " 张照片，未加入列表：";

    {
        FileStream holder(held, FileStream::Mode::OpenExisting);
        Drop(given, &List());
    }

    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.jpg", "c.jpg"}));
    EXPECT_EQ(TitlesSet(), std::vector<std::string>{Title(2, 1)});
    std::string text;
    for (const std::string& line : expected) {
        text += (text.empty() ? "" : LineBreak()) + line;
    }
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text, text.back() == '.' ? text : text + ".");
}

}  // namespace
}  // namespace velmora::test
