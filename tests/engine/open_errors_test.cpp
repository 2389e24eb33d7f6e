#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/read_only_photo.h"
#include "support/temp_dir.h"

namespace velmora::test {
namespace {

// The error text: the given prefix, then the system's own non-empty message.
void ExpectText(const EngineError& error, const std::string& prefix) {
    const std::string text = error.what();
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
    EXPECT_GT(text.size(), prefix.size()) << text;
    EXPECT_NE(error.Code(), 0);
}

std::string CannotOpen(const std::string& path) {
    return "Cannot open file \"" + path + "\". ";
}

// Every mode opens the photo for reading and writing, so each of these fails even the probe.
TEST(OpenErrors, MissingFile) {
    TempDir dir;
    const std::string path = dir / "missing.jpg";
    for (const std::string& dest : {std::string(), path, dir / "copy.jpg"}) {
        try {
            ProcessExif(path, dest);
            ADD_FAILURE() << "no error for a missing file";
        } catch (const EngineError& error) {
            ExpectText(error, CannotOpen(path));
        }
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
    try {
        velmora::FileExists(path);
        ADD_FAILURE() << "a path of " << path.size() << " bytes counted as missing";
    } catch (const EngineError& error) {
        ExpectText(error, CannotOpen(path));
    }
}

TEST(OpenErrors, Folder) {
    TempDir dir;
    const std::string path = dir / "folder.jpg";
    MakeFolder(path);
    try {
        ProcessExif(path, "");
        ADD_FAILURE() << "no error for a folder";
    } catch (const EngineError& error) {
        ExpectText(error, CannotOpen(path));
    }
}

TEST(OpenErrors, ReadOnlyPhotoFailsEvenTheProbe) {
    TempDir dir;
    ReadOnlyPhoto photo(dir);
    if (photo.Path().empty()) {
        GTEST_SKIP() << "this machine cannot make a file that root cannot write";
    }
    for (const std::string& dest : {std::string(), photo.Path()}) {
        try {
            ProcessExif(photo.Path(), dest);
            ADD_FAILURE() << "no error for a read-only photo";
        } catch (const EngineError& error) {
            ExpectText(error, CannotOpen(photo.Path()));
        }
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
            try {
                ProcessExif(path, dest);
                ADD_FAILURE() << "no error for a photo held open elsewhere";
            } catch (const EngineError& error) {
                ExpectText(error, CannotOpen(path));
            }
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
    try {
        ProcessExif(path, dest);
        ADD_FAILURE() << "no error for an uncreatable copy";
    } catch (const EngineError& error) {
        ExpectText(error, "Cannot create file \"" + dest + "\". ");
    }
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
        try {
            ProcessExif(path, dest);
            ADD_FAILURE() << "no error for a destination held open";
        } catch (const EngineError& error) {
            ExpectText(error, "Cannot create file \"" + dest + "\". ");
        }
    }
    EXPECT_EQ(ReadFile(dest), "held");
}

}  // namespace
}  // namespace velmora::test
