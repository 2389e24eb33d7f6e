#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace velmora::test {
namespace {

struct HeadCase {
    const char* name;
    std::string bytes;
    bool found;  // what the probe answers
};

void PrintTo(const HeadCase& value, std::ostream* out) {
    *out << value.name;
}

std::string Bytes(const char* text, std::size_t size) {
    return std::string(text, size);
}

class ProbeTable : public testing::TestWithParam<HeadCase> {};

TEST_P(ProbeTable, AnswersAndLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, GetParam().bytes);
    EXPECT_EQ(ProcessExif(path, ""), GetParam().found);
    EXPECT_EQ(ReadFile(path), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, ProbeTable,
    testing::Values(
        HeadCase{"ExifFirst", ExifPhoto(), true},
        HeadCase{"ExifBehindJfif", Soi() + JfifSegment() + ExifSegment(50) + Body(), false},
        HeadCase{"App1NotExif", Soi() + Segment(0xE1, Bytes("http://ns.adobe.com/", 20)) + Body(),
                 false},
        HeadCase{"ExifWithoutZeroBytes", Soi() + Segment(0xE1, "ExifXYjunk") + Body(), true},
        HeadCase{"LengthPastTheEnd",
                 Bytes("\xFF\xD8\xFF\xE1\x7F\xFF"
                       "Exif\0\0",
                       12),
                 true},
        HeadCase{"ExactlyTenBytes",
                 Bytes("\xFF\xD8\xFF\xE1\x00\x08"
                       "Exif",
                       10),
                 true},
        HeadCase{"NineBytes",
                 Bytes("\xFF\xD8\xFF\xE1\x00\x08"
                       "Exi",
                       9),
                 false},
        HeadCase{"Empty", "", false}, HeadCase{"OneByte", "\xFF", false},
        HeadCase{"StartOfImageOnly", Soi(), false},
        HeadCase{"NotAJpeg", "GIF89a and more bytes", false},
        HeadCase{"LowercaseExif", Soi() + Segment(0xE1, Bytes("exif\0\0", 6)) + Body(), false},
        HeadCase{"App0First", Soi() + JfifSegment() + Body(), false}),
    RowName());

TEST(ProcessExifInPlace, RemovesMarkerLengthAndPayload) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string body = Body(300);
    WriteFile(path, Soi() + ExifSegment(100) + body);

    EXPECT_TRUE(ProcessExif(path, path));
    EXPECT_EQ(ReadFile(path), Soi() + body);
    EXPECT_FALSE(ProcessExif(path, ""));
}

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
}

TEST(ProcessExifInPlace, SegmentReachingTheEndLeavesOnlyTheStartOfImage) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, Soi() + ExifSegment(20));
    EXPECT_TRUE(ProcessExif(path, path));
    EXPECT_EQ(ReadFile(path), Soi());
}

struct RefusedCut {
    const char* name;
    std::string bytes;
};

void PrintTo(const RefusedCut& value, std::ostream* out) {
    *out << value.name;
}

class RefusedCutTable : public testing::TestWithParam<RefusedCut> {};

// The probe still finds these heads; the cut is refused in both modes and nothing changes.
TEST_P(RefusedCutTable, LeavesTheFileAndCreatesNoCopy) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    WriteFile(path, GetParam().bytes);

    EXPECT_TRUE(ProcessExif(path, ""));
    EXPECT_FALSE(ProcessExif(path, path));
    EXPECT_FALSE(ProcessExif(path, copy));
    EXPECT_EQ(ReadFile(path), GetParam().bytes);
    EXPECT_FALSE(FileExists(copy));
}

INSTANTIATE_TEST_SUITE_P(
    Heads, RefusedCutTable,
    testing::Values(RefusedCut{"LengthPastTheEnd", Bytes("\xFF\xD8\xFF\xE1\x01\x00"
                                                         "Exif\0\0abc",
                                                         13)},
                    RefusedCut{"LengthOnePastTheEnd", Bytes("\xFF\xD8\xFF\xE1\x00\x09"
                                                            "Exif\0\0",
                                                            12)},
                    RefusedCut{"LengthZero", Bytes("\xFF\xD8\xFF\xE1\x00\x00"
                                                   "Exif\0\0rest",
                                                   16)},
                    RefusedCut{"LengthOne", Bytes("\xFF\xD8\xFF\xE1\x00\x01"
                                                  "Exif\0\0rest",
                                                  16)}),
    RowName());

TEST(ProcessExifInPlace, ANonMatchingHeadChangesNothing) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string jfif = Soi() + JfifSegment() + ExifSegment(50) + Body();
    WriteFile(path, jfif);
    EXPECT_FALSE(ProcessExif(path, path));
    EXPECT_EQ(ReadFile(path), jfif);
}

TEST(ProcessExifCopy, WritesTheFileLessTheSegmentAndLeavesTheSource) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    const std::string body = Body(500);
    const std::string original = Soi() + ExifSegment(123) + body;
    WriteFile(path, original);

    EXPECT_TRUE(ProcessExif(path, copy));
    EXPECT_EQ(ReadFile(copy), Soi() + body);
    EXPECT_EQ(ReadFile(path), original);
}

TEST(ProcessExifCopy, ReplacesAnExistingDestination) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    WriteFile(path, Soi() + ExifSegment(10) + Body(20));
    WriteFile(copy, std::string(5000, 'x'));

    EXPECT_TRUE(ProcessExif(path, copy));
    EXPECT_EQ(ReadFile(copy), Soi() + Body(20));
}

TEST(ProcessExifCopy, NoCopyForANonMatchingHead) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string copy = dir / "copy.jpg";
    WriteFile(path, Soi() + JfifSegment() + Body());
    EXPECT_FALSE(ProcessExif(path, copy));
    EXPECT_FALSE(FileExists(copy));
}

// The same file named in another letter case is another name: the copy mode applies, and on a
// case-insensitive file system the exclusive hold on the source refuses it.
TEST(ProcessExifCopy, DestinationComparisonIsCaseSensitive) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string other = dir / "PHOTO.jpg";
    const std::string original = ExifPhoto();
    WriteFile(path, original);
    try {
        EXPECT_TRUE(ProcessExif(path, other));
        EXPECT_EQ(ReadFile(other), Soi() + Body());
        EXPECT_EQ(ReadFile(path), original);
    } catch (const EngineError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot create file \"" + other + "\". ", 0), 0u);
        EXPECT_EQ(ReadFile(path), original);
    }
}

TEST(ProcessExifInPlace, LargeTailMovesIntact) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    const std::string body = Body(3 * 1024 * 1024 + 7);
    WriteFile(path, Soi() + ExifSegment(65533) + body);
    EXPECT_TRUE(ProcessExif(path, path));
    EXPECT_EQ(ReadFile(path), Soi() + body);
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
