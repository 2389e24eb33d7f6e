#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/data_safety.h"
#include "support/jpeg_fixture.h"
#include "support/raises.h"
#include "support/read_only_photo.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace velmora::test {

using namespace engine;

namespace {

// The error raised: head, then the system's own message.
auto Named(const std::string& head) {
    return [head](const EngineError& error) { ExpectHeadThenSystemMessage(error, head); };
}

// Every mode opens the photo for reading and writing, so each of these fails even the probe.
TEST(OpenErrors, MissingFile) {
    TempDir dir;
    const std::string path = dir / "missing.jpg";
    for (const std::string& dest : {std::string(), path, dir / "copy.jpg"}) {
        EXPECT_TRUE(
            Raises<EngineError>([&] { ProcessExif(path, dest); }, Named(CannotOpenHead(path))));
    }
}

// A path longer than the system takes at all (past PATH_MAX on Linux, past the 32,767 characters
// of a "\\?\" path on Windows) is named as one that cannot be opened, not counted as missing.
TEST(OpenErrors, PathTooLongForTheSystemIsNamedNotMissing) {
    TempDir dir;
    std::string path = dir.Path();
    while (path.size() < 40000) {
        path += Separator() + std::string(200, 'n');
    }
    path += Separator() + std::string("a.jpg");
    EXPECT_TRUE(
        Raises<EngineError>([&] { engine::FileExistsOrRaise(path); }, Named(CannotOpenHead(path))));
}

TEST(OpenErrors, Folder) {
    TempDir dir;
    const std::string path = dir / "folder.jpg";
    MakeFolder(path);
    EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(path, ""); }, Named(CannotOpenHead(path))));
}

TEST(OpenErrors, ReadOnlyPhotoFailsEvenTheProbe) {
    TempDir dir;
    ReadOnlyPhoto photo(dir);
    if (photo.Path().empty()) {
        VELMORA_SKIP_DATA_SAFETY_TEST(
            "this machine cannot make a photo that the test cannot write");
    }
    for (const std::string& dest : {std::string(), photo.Path()}) {
        EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(photo.Path(), dest); },
                                        Named(CannotOpenHead(photo.Path()))));
    }
    EXPECT_EQ(ReadFile(photo.Path()), ExifPhoto());
}

TEST(OpenErrors, PhotoHeldByAnotherHandle) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, ExifPhoto());
    {
        FileStream holder(path, FileStream::Mode::OpenExisting);
        for (const std::string& dest : {std::string(), path}) {
            EXPECT_TRUE(
                Raises<EngineError>([&] { ProcessExif(path, dest); }, Named(CannotOpenHead(path))));
        }
    }
    EXPECT_TRUE(ProcessExif(path, path));  // released with the holder
    EXPECT_EQ(ReadFile(path), Soi() + Body());
}

TEST(OpenErrors, UncreatableCopyLeavesTheSource) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string dest = dir / "no-such-folder" + std::string(1, Separator()) + "copy.jpg";
    WriteFile(path, ExifPhoto());
    EXPECT_TRUE(
        Raises<EngineError>([&] { ProcessExif(path, dest); }, Named(CannotCreateHead(dest))));
    EXPECT_EQ(ReadFile(path), ExifPhoto());
    EXPECT_TRUE(ProcessExif(path, ""));  // the failed copy left the photo closed
}

TEST(OpenErrors, CopyOntoAFileHeldElsewhereIsRefused) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string dest = dir / "copy.jpg";
    WriteFile(path, ExifPhoto());
    WriteFile(dest, "held");
    {
        FileStream holder(dest, FileStream::Mode::OpenExisting);
        EXPECT_TRUE(
            Raises<EngineError>([&] { ProcessExif(path, dest); }, Named(CannotCreateHead(dest))));
    }
    EXPECT_EQ(ReadFile(dest), "held");
}

}  // namespace
}  // namespace velmora::test
