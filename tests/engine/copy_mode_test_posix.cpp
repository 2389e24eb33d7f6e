#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

// The copy takes the place of the file it replaces with that file's permissions: a private
// destination stays private.
TEST(CopyModePosix, KeepsTheReplacedFilesPermissions) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string dest = dir / "copy.jpg";
    WriteFile(path, ExifPhoto());
    WriteFile(dest, "old");
    ASSERT_EQ(::chmod(dest.c_str(), 0600), 0);
    EXPECT_TRUE(ProcessExif(path, dest));
    struct stat st {};
    ASSERT_EQ(::stat(dest.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(dest), Soi() + Body());
}

// A destination that is a symbolic link is written where the link leads, as a file opened
// through it would be; the link stays.
TEST(CopyModePosix, WritesWhereALinkLeads) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string target = dir / "target.jpg";
    const std::string link = dir / "link.jpg";
    WriteFile(path, ExifPhoto());
    WriteFile(target, "old");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_TRUE(ProcessExif(path, link));
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile(target), Soi() + Body());
}

}  // namespace
}  // namespace velmora::test
