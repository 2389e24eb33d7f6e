#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace velmora::test {

using namespace engine;

namespace {

struct HeadCase {
    const char* name;
    std::string bytes;
    bool found;                        // what the probe answers
    std::optional<std::string> after;  // the file less its segment; none: both cuts refuse it
};

void PrintTo(const HeadCase& value, std::ostream* out) {
    *out << value.name;
}

std::string Bytes(const char* text, std::size_t size) {
    return std::string(text, size);
}

class ProbeTable : public testing::TestWithParam<HeadCase> {};

// The probe answers and leaves the file as it was. The copy is the file less its segment and
// leaves the source as it was; the cut in place leaves the same bytes in the file. A head that
// does not match, or whose segment does not fit in the file, is refused in both modes: nothing
// changes and no copy is made.
TEST_P(ProbeTable, ProbedThenCutOrRefusedInBothModes) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    const HeadCase& head = GetParam();
    WriteFile(path, head.bytes);

    EXPECT_EQ(ProcessExif(path, ""), head.found);
    EXPECT_EQ(ReadFile(path), head.bytes);

    EXPECT_EQ(ProcessExif(path, copy), head.after.has_value());
    if (head.after) {
        EXPECT_EQ(ReadFile(copy), *head.after);
    } else {
        EXPECT_FALSE(FileExists(copy));
    }
    EXPECT_EQ(ReadFile(path), head.bytes);

    EXPECT_EQ(ProcessExif(path, path), head.after.has_value());
    EXPECT_EQ(ReadFile(path), head.after.value_or(head.bytes));
}

const std::string kLargeBody = Body(3 * 1024 * 1024 + 7);

INSTANTIATE_TEST_SUITE_P(
    Heads, ProbeTable,
    testing::Values(
        // Cut: marker, length and payload go.
        HeadCase{"ExifFirst", ExifPhoto(100, 300), true, Soi() + Body(300)},
        HeadCase{"ExifWithoutZeroBytes", Soi() + Segment(0xE1, "ExifXYjunk") + Body(), true,
                 Soi() + Body()},
        HeadCase{"SegmentReachingTheEnd", Soi() + ExifSegment(20), true, Soi()},
        HeadCase{"LargeTail", Soi() + ExifSegment(65533) + kLargeBody, true, Soi() + kLargeBody},
        // Found, but the recorded length does not fit the file: refused.
        HeadCase{"LengthPastTheEnd",
                 Bytes("\xFF\xD8\xFF\xE1\x01\x00"
                       "Exif\0\0abc",
                       13),
                 true, std::nullopt},
        HeadCase{"LengthFarPastTheEnd",
                 Bytes("\xFF\xD8\xFF\xE1\x7F\xFF"
                       "Exif\0\0",
                       12),
                 true, std::nullopt},
        HeadCase{"LengthOnePastTheEnd",
                 Bytes("\xFF\xD8\xFF\xE1\x00\x09"
                       "Exif\0\0",
                       12),
                 true, std::nullopt},
        HeadCase{"ExactlyTenBytes",
                 Bytes("\xFF\xD8\xFF\xE1\x00\x08"
                       "Exif",
                       10),
                 true, std::nullopt},
        HeadCase{"LengthZero",
                 Bytes("\xFF\xD8\xFF\xE1\x00\x00"
                       "Exif\0\0rest",
                       16),
                 true, std::nullopt},
        HeadCase{"LengthOne",
                 Bytes("\xFF\xD8\xFF\xE1\x00\x01"
                       "Exif\0\0rest",
                       16),
                 true, std::nullopt},
        // Not found: refused.
        HeadCase{"ExifBehindJfif", Soi() + JfifSegment() + ExifSegment(50) + Body(), false,
                 std::nullopt},
        HeadCase{"App1NotExif", Soi() + Segment(0xE1, Bytes("http://ns.adobe.com/", 20)) + Body(),
                 false, std::nullopt},
        HeadCase{"NineBytes",
                 Bytes("\xFF\xD8\xFF\xE1\x00\x08"
                       "Exi",
                       9),
                 false, std::nullopt},
        HeadCase{"Empty", "", false, std::nullopt},
        HeadCase{"OneByte", "\xFF", false, std::nullopt},
        HeadCase{"StartOfImageOnly", Soi(), false, std::nullopt},
        HeadCase{"NotAJpeg", "GIF89a and more bytes", false, std::nullopt},
        HeadCase{"LowercaseExif", Soi() + Segment(0xE1, Bytes("exif\0\0", 6)) + Body(), false,
                 std::nullopt},
        HeadCase{"App0First", Soi() + JfifSegment() + Body(), false, std::nullopt}),
    RowName());

// One cut takes one segment: a second Exif segment is found again and needs a cut of its own;
// then the probe finds none.
TEST(ProcessExifInPlace, ASecondExifSegmentNeedsASecondStrip) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string body = Body();
    WriteFile(path, Soi() + ExifSegment(40) + ExifSegment(70) + body);

    EXPECT_TRUE(ProcessExif(path, path));
    EXPECT_EQ(ReadFile(path), Soi() + ExifSegment(70) + body);
    EXPECT_TRUE(ProcessExif(path, ""));
    EXPECT_TRUE(ProcessExif(path, path));
    EXPECT_EQ(ReadFile(path), Soi() + body);
    EXPECT_FALSE(ProcessExif(path, ""));
}

// The cuts keep their buffer from photo to photo: a smaller photo after a larger one, a copy
// after in-place cuts, and a cut after the buffer was given back all come out exact.
TEST(ProcessExifRun, PhotosOfDifferentSizesOneAfterAnother) {
    TempDir dir;
    const std::string large = Soi() + ExifSegment(5000) + Body(400 * 1024);
    const std::string small = Soi() + ExifSegment(30) + Body(100);
    const std::string medium = Soi() + ExifSegment(700) + Body(20 * 1024);
    WriteFile(dir / "large.jpg", large);
    WriteFile(dir / "small.jpg", small);
    WriteFile(dir / "medium.jpg", medium);

    EXPECT_TRUE(ProcessExif(dir / "large.jpg", dir / "large.jpg"));
    EXPECT_TRUE(ProcessExif(dir / "small.jpg", dir / "small.jpg"));
    EXPECT_TRUE(ProcessExif(dir / "medium.jpg", dir / "copy.jpg"));
    ReleaseStripBuffer();
    EXPECT_TRUE(ProcessExif(dir / "medium.jpg", dir / "medium.jpg"));

    EXPECT_EQ(ReadFile(dir / "large.jpg"), Soi() + Body(400 * 1024));
    EXPECT_EQ(ReadFile(dir / "small.jpg"), Soi() + Body(100));
    EXPECT_EQ(ReadFile(dir / "copy.jpg"), Soi() + Body(20 * 1024));
    EXPECT_EQ(ReadFile(dir / "medium.jpg"), Soi() + Body(20 * 1024));
}

}  // namespace
}  // namespace velmora::test
