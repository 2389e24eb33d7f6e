#include <gtest/gtest.h>

#include <cstdint>

#include "engine/engine.h"
#include "engine/photo_too_large.h"
#include "support/hold_limit.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace velmora::test {

using namespace engine;

namespace {

struct HoldCase {
    const char* name;
    bool in_place;
    std::int64_t limit_below_need;  // how far the limit stands below the bytes the cut holds
    bool refused;
};

void PrintTo(const HoldCase& value, std::ostream* out) {
    *out << value.name;
}

class HoldLimitTable : public testing::TestWithParam<HoldCase> {};

// The in-place cut holds the segment and the tail; the copy holds the photo less the segment.
// One byte over the limit is refused with the photo named and nothing changed or created.
TEST_P(HoldLimitTable, RefusedUntouchedAboveTheLimit) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    const std::string original = ExifPhoto(100, 1000);
    WriteFile(path, original);
    const auto size = static_cast<std::int64_t>(original.size());
    const std::int64_t need = GetParam().in_place ? size - 2 : size - 104;
    const LowerHoldLimit limit(need - GetParam().limit_below_need);
    const std::string dest = GetParam().in_place ? path : copy;

    if (GetParam().refused) {
        EXPECT_TRUE(Raises<PhotoTooLarge>(
            [&] { ProcessExif(path, dest); },
            [&](const PhotoTooLarge& error) { EXPECT_EQ(error.what(), TooLargeText(path)); }));
        EXPECT_EQ(ReadFile(path), original);
        EXPECT_FALSE(FileExists(copy));
    } else {
        EXPECT_TRUE(ProcessExif(path, dest));
        EXPECT_EQ(ReadFile(dest), Soi() + Body(1000));
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, HoldLimitTable,
                         testing::Values(HoldCase{"InPlaceOverByOne", true, 1, true},
                                         HoldCase{"InPlaceAtTheLimit", true, 0, false},
                                         HoldCase{"CopyOverByOne", false, 1, true},
                                         HoldCase{"CopyAtTheLimit", false, 0, false}),
                         RowName());

#if UINTPTR_MAX == UINT32_MAX
struct SparseCase {
    const char* name;
    std::int64_t size;
};

void PrintTo(const SparseCase& value, std::ostream* out) {
    *out << value.name;
}

class SparsePhotoTable : public testing::TestWithParam<SparseCase> {};

// A 32-bit program cannot hold these: a sparse photo with an Exif head is still found, its cuts
// are refused, and it keeps its size and head. Past 4 GiB the size does not even fit a 32-bit
// count. A 64-bit program would really hold them, so only a 32-bit one runs this table.
TEST_P(SparsePhotoTable, RefusedUntouchedByA32BitProgram) {
    TempDir dir;
    const std::string path = dir / "large.jpg";
    const std::string head = Soi() + ExifSegment(100);
    {
        FileStream stream(path, FileStream::Mode::CreateNew);
        stream.Write(head.data(), head.size());
        stream.SetSize(GetParam().size);
    }
    EXPECT_TRUE(ProcessExif(path, ""));
    EXPECT_THROW(ProcessExif(path, path), PhotoTooLarge);
    EXPECT_THROW(ProcessExif(path, dir / "copy.jpg"), PhotoTooLarge);

    FileStream stream(path, FileStream::Mode::OpenExisting);
    EXPECT_EQ(stream.Size(), GetParam().size);
    std::string start(head.size(), '\0');
    EXPECT_EQ(stream.Read(&start[0], start.size()), start.size());
    EXPECT_EQ(start, head);
    EXPECT_FALSE(FileExists(dir / "copy.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SparsePhotoTable,
                         testing::Values(SparseCase{"ThreeGiB", std::int64_t{3} << 30},
                                         SparseCase{"FourGiBAndOneMiB",
                                                    (std::int64_t{4} << 30) + (1 << 20)}),
                         RowName());
#endif

}  // namespace
}  // namespace velmora::test
