#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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
constexpr int kPhotos = 24;
// What a camera's Exif segment may end with: where the photo was taken.
constexpr const char* kPlace = "GPS 39.9042N 116.4074E";

struct PowerLossCase {
    const char* name;
    ScratchVolume::Kind kind;
    std::int64_t size;
};

void PrintTo(const PowerLossCase& value, std::ostream* out) {
    *out << value.name;
}

// An Exif segment of payload_size bytes whose last bytes name the place.
std::string ExifWithPlace(std::size_t payload_size) {
    const std::size_t filler = payload_size - 6 - std::strlen(kPlace);
    return Segment(0xE1, std::string("Exif\0\0", 6) + std::string(filler, 'x') + kPlace);
}

class PowerLoss : public testing::TestWithParam<PowerLossCase> {};

// Photos cut in place, and the volume cut off hard right after the last cut has returned, with
// nothing more written from memory: mounted again, every photo is exactly as the cut reported
// it, also those whose Exif segment is longer than their picture data (where a photo left at
// its old size would end in a copy of Exif bytes).
TEST_P(PowerLoss, EveryPhotoReportedCutIsCutOnTheDisk) {
    ScratchVolume volume(GetParam().kind, GetParam().size);
    if (!volume.Unavailable().empty()) {
        VELMORA_SKIP_DATA_SAFETY_TEST(volume.Unavailable());
    }
    std::vector<std::string> paths;
    std::vector<std::string> stripped;
    for (int i = 0; i < kPhotos; ++i) {
        const bool exif_longer = i % 2 == 1;
        const std::size_t exif = exif_longer ? 6000 + 500 * std::size_t(i) : 2000;
        const std::size_t body =
            exif_longer ? 1000 + 37 * std::size_t(i) : 40000 + 4099 * std::size_t(i);
        paths.push_back(volume / ("photo" + std::to_string(i) + ".jpg"));
        stripped.push_back(Soi() + Body(body));
        WriteFile(paths.back(), Soi() + ExifWithPlace(exif) + Body(body));
    }
    volume.Sync();  // the photos as they were are on the disk before the first cut

    for (const std::string& path : paths) {
        ASSERT_TRUE(ProcessExif(path, path)) << path;
    }
    const std::string not_cut = volume.CutPowerAndMountAgain();
    if (!not_cut.empty()) {
        VELMORA_SKIP_DATA_SAFETY_TEST(not_cut);
    }

    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string now = ReadFile(paths[i]);
        EXPECT_EQ(now.size(), stripped[i].size()) << paths[i];
        EXPECT_TRUE(now == stripped[i]) << paths[i] << " is not exactly stripped";
        EXPECT_EQ(now.find(kPlace), std::string::npos) << paths[i] << " still names the place";
    }
}

using Kind = ScratchVolume::Kind;

INSTANTIATE_TEST_SUITE_P(Volumes, PowerLoss,
                         testing::Values(PowerLossCase{"Ext4", Kind::Ext4, 64 * kMiB},
                                         PowerLossCase{"Xfs", Kind::Xfs, 320 * kMiB}),
                         RowName());

}  // namespace
}  // namespace velmora::test
