#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>

#include "engine/engine.h"
#include "support/data_safety.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/scratch_volume.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

constexpr std::int64_t kMiB = 1 << 20;
constexpr std::size_t kPhotoBody = 8 * kMiB;  // the tail a cut moves: more than is left free

struct VolumeCase {
    const char* name;
    ScratchVolume::Kind kind;
    std::int64_t size;
    std::int64_t left_free;
    bool reflinked;  // a copy of the photo shares its blocks
    bool cut;        // else refused before anything is written, or named as damaged
};

void PrintTo(const VolumeCase& value, std::ostream* out) {
    *out << value.name;
}

struct timespec ModifiedAt(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mtim;
}

bool Reflink(const std::string& from, const std::string& to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int dest = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const bool done = source >= 0 && dest >= 0 && ::ioctl(dest, FICLONE, source) == 0;
    ::close(source);
    ::close(dest);
    return done;
}

class NearlyFullVolume : public testing::TestWithParam<VolumeCase> {};

// A photo larger than the room left: cut in place where an overwrite reuses the photo's own
// blocks; where it takes new ones, refused before anything is written (or, should the room
// have been misread, named as damaged).
TEST_P(NearlyFullVolume, CutInPlaceOrRefusedUntouched) {
    const VolumeCase& row = GetParam();
    ScratchVolume volume(row.kind, row.size);
    if (!volume.Unavailable().empty()) {
        VELMORA_SKIP_DATA_SAFETY_TEST(volume.Unavailable());
    }
    const std::string path = volume / "photo.jpg";
    const std::string original = ExifPhoto(200, kPhotoBody);
    WriteFile(path, original);
    if (row.reflinked) {
        ASSERT_TRUE(Reflink(path, volume / "copy.jpg")) << "no reflinked copy";
    }
    volume.FillLeaving(row.left_free);
    ASSERT_LT(volume.Free(), static_cast<std::int64_t>(kPhotoBody));
    const struct timespec before = ModifiedAt(path);

    try {
        EXPECT_TRUE(ProcessExif(path, path));
        EXPECT_TRUE(row.cut) << "cut although an overwrite takes room there";
        EXPECT_EQ(ReadFile(path), Soi() + Body(kPhotoBody));
    } catch (const DamagedPhotoError& error) {
        EXPECT_FALSE(row.cut) << error.what();
        EXPECT_EQ(error.Path(), path);
    } catch (const EngineError& error) {
        EXPECT_FALSE(row.cut) << error.what();
        EXPECT_EQ(error.Code(), ENOSPC) << error.what();
        EXPECT_EQ(ReadFile(path), original);
        const struct timespec after = ModifiedAt(path);
        EXPECT_TRUE(after.tv_sec == before.tv_sec && after.tv_nsec == before.tv_nsec)
            << "written to, then put back: the room was not checked first";
    }
}

using Kind = ScratchVolume::Kind;

INSTANTIATE_TEST_SUITE_P(
    Volumes, NearlyFullVolume,
    testing::Values(VolumeCase{"Ext4", Kind::Ext4, 64 * kMiB, 1 * kMiB, false, true},
                    VolumeCase{"Tmpfs", Kind::Tmpfs, 16 * kMiB, 4 * kMiB, false, true},
                    VolumeCase{"Xfs", Kind::Xfs, 320 * kMiB, 2 * kMiB, false, true},
                    VolumeCase{"XfsReflinked", Kind::Xfs, 320 * kMiB, 2 * kMiB, true, false},
                    VolumeCase{"Btrfs", Kind::Btrfs, 256 * kMiB, 2 * kMiB, false, false}),
    RowName());

}  // namespace
}  // namespace velmora::test
