#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/system_error.h"
#include "support/data_safety.h"
#include "support/jpeg_fixture.h"
#include "support/raises.h"
#include "support/small_volume.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A copy onto an existing file replaces it whole, and leaves nothing else behind.
TEST(CopyMode, ReplacesAnExistingDestination) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string dest = dir / "copy.jpg";
    WriteFile(path, ExifPhoto());
    WriteFile(dest, std::string(5000, 'x'));  // longer than the copy
    EXPECT_TRUE(ProcessExif(path, dest));
    EXPECT_EQ(ReadFile(dest), Soi() + Body());
    EXPECT_EQ(ReadFile(path), ExifPhoto());
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"photo.jpg", "copy.jpg"}));
}

// The same file named in another letter case is another name: the copy mode applies, and on a
// case-insensitive file system the exclusive hold on the source refuses it.
TEST(CopyMode, DestinationComparisonIsCaseSensitive) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string other = dir / "PHOTO.jpg";
    const std::string original = ExifPhoto();
    WriteFile(path, original);
    try {
        EXPECT_TRUE(ProcessExif(path, other));
        EXPECT_EQ(ReadFile(other), Soi() + Body());
    } catch (const EngineError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot create file \"" + other + "\". ", 0), 0u)
            << error.what();
    }
    EXPECT_EQ(ReadFile(path), original);
}

// A copy that runs out of room part-way leaves the destination that existed before as it was,
// and nothing else on its volume.
TEST(SmallVolume, FailedCopyLeavesTheDestinationAsItWas) {
    SmallVolume volume;
    if (!volume.Unavailable().empty()) {
        VELMORA_SKIP_DATA_SAFETY_TEST(volume.Unavailable());
    }
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string dest = volume / "copy.jpg";
    const std::string photo = ExifPhoto(100, 2 * SmallVolume::kSize);
    WriteFile(path, photo);
    WriteFile(dest, "the copy made last time");
    EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(path, dest); },
                                    [](const EngineError& error) {
                                        EXPECT_EQ(error.Code(), DiskFullError()) << error.what();
                                    }));
    EXPECT_EQ(ReadFile(dest), "the copy made last time");
    EXPECT_EQ(ReadFile(path), photo);
    EXPECT_EQ(Names(std::filesystem::path(dest).parent_path().string()),
              std::set<std::string>{"copy.jpg"});
}

}  // namespace
}  // namespace velmora::test
