#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace velmora::test {

using namespace engine;

namespace {

// What a name given to the program turns out to be, by the engine's FileExistsOrRaise (not the
// tests' own): a photo, nothing at all (so it is passed over), or something that cannot be looked
// at (so it is named, never passed over in silence).
enum class Found { File, Missing, Named };

struct ExistsCase {
    std::string name;
    std::string path;  // inside the test's folder, made by the row's own set-up
    Found found;
};

void PrintTo(const ExistsCase& value, std::ostream* out) {
    *out << value.name;
}

class FileExistsTable : public testing::TestWithParam<ExistsCase> {
  protected:
    FileExistsTable() {
        WriteFile(dir_ / "photo.jpg", ExifPhoto());
        MakeFolder(dir_ / "folder.jpg");
        EXPECT_EQ(::symlink("loop.jpg", (dir_ / "loop.jpg").c_str()), 0);
        EXPECT_EQ(::symlink("gone.jpg", (dir_ / "dangling.jpg").c_str()), 0);
    }

    TempDir dir_;
};

TEST_P(FileExistsTable, FoundMissingOrNamed) {
    const std::string path = dir_ / GetParam().path;
    switch (GetParam().found) {
        case Found::File:
            EXPECT_TRUE(engine::FileExistsOrRaise(path));
            break;
        case Found::Missing:
            EXPECT_FALSE(engine::FileExistsOrRaise(path));
            break;
        case Found::Named:
            EXPECT_TRUE(Raises<EngineError>([&] { engine::FileExistsOrRaise(path); },
                                            [&](const EngineError& error) {
                                                ExpectHeadThenSystemMessage(error,
                                                                            CannotOpenHead(path));
                                            }));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileExistsTable,
    testing::Values(ExistsCase{"Photo", "photo.jpg", Found::File},
                    ExistsCase{"NothingOfThatName", "missing.jpg", Found::Missing},
                    ExistsCase{"Folder", "folder.jpg", Found::Missing},
                    ExistsCase{"LinkToNothing", "dangling.jpg", Found::Missing},
                    // A file where the path wants a folder: nothing has that name either.
                    ExistsCase{"UnderAFile", "photo.jpg/inside.jpg", Found::Missing},
                    ExistsCase{"LoopOfLinks", "loop.jpg", Found::Named}),
    RowName());

}  // namespace
}  // namespace velmora::test
