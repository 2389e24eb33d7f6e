#include <gtest/gtest.h>

#include "engine/file_stream.h"
#include "form_fixture.h"
#include "support/hold_limit.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace engine;

namespace {

// The path of a row is its folder and its caption as given, letter case included.
TEST_F(FormFixture, ClearingStripsEveryPhotoAndCountsAgain) {
    const std::string a = Put("A.jpg", ExifJpeg());
    const std::string b = Put("b.JPG", PlainJpeg());
    const std::string c = Put("Photo.Jpeg", ExifJpeg());
    Select({a, b, c});
    ASSERT_EQ(Window().Caption(), Title(3, 2));

    RemoveExif();

    EXPECT_EQ(ReadFile(a).size(), ExifJpeg().size() - (kExifLength + 2));
    EXPECT_EQ(ReadFile(b), PlainJpeg());
    EXPECT_EQ(ReadFile(c).size(), ExifJpeg().size() - (kExifLength + 2));
    EXPECT_EQ(Statuses(), std::vector<std::string>(3, kNotFound));
    EXPECT_EQ(form_->FoundCount, 0);
    // The title is rebuilt after every row, and set only when its text changes.
    EXPECT_EQ(TitlesSet(), (std::vector<std::string>{Title(3, 2), Title(3, 0)}));
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(FormFixture, ClearingAnEmptyListDoesNothing) {
    RemoveExif();
    EXPECT_TRUE(TitlesSet().empty());
    EXPECT_TRUE(ErrorBoxes().empty());
}

struct ClearCase {
    const char* name;
    std::string bytes;
    bool remove_after_listing;
    std::string after;  // the file's bytes after clearing
    std::string status;
};

void PrintTo(const ClearCase& value, std::ostream* out) {
    *out << value.name;
}

class ClearTable : public FormFixture, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTable, StatusAndFileAfterClearing) {
    const std::string path = Put("photo.jpg", GetParam().bytes);
    Select({path});
    if (GetParam().remove_after_listing) {
        std::remove(path.c_str());
    }

    RemoveExif();

    EXPECT_EQ(Statuses(), std::vector<std::string>{GetParam().status});
    EXPECT_EQ(Window().Caption(), Title(1, GetParam().status == kFound ? 1 : 0));
    if (GetParam().remove_after_listing) {
        EXPECT_FALSE(FileExists(path));
    } else {
        EXPECT_EQ(ReadFile(path), GetParam().after);
    }
    EXPECT_TRUE(ErrorBoxes().empty());
}

const std::string kLengthPastTheEnd(
    "\xFF\xD8\xFF\xE1\x01\x00"
    "Exif\0\0abc",
    13);

INSTANTIATE_TEST_SUITE_P(
    Photos, ClearTable,
    testing::Values(
        ClearCase{"ExifFirst", Soi() + ExifSegment(40) + Body(), false, Soi() + Body(), kNotFound},
        ClearCase{"ExifBehindJfifUntouched", ExifBehindJfif(), false, ExifBehindJfif(), kNotFound},
        // One command cuts one segment; the next Exif segment is found again.
        ClearCase{"TwoExifSegments", Soi() + ExifSegment(40) + ExifSegment(60) + Body(), false,
                  Soi() + ExifSegment(60) + Body(), kFound},
        // The cut is refused, so the photo still reads as carrying Exif data.
        ClearCase{"LengthPastTheEnd", kLengthPastTheEnd, false, kLengthPastTheEnd, kFound},
        // The row stays, reading as free of Exif data.
        ClearCase{"VanishedAfterListing", ExifJpeg(), true, "", kNotFound}),
    RowName());

// Photos whose segment cannot be cut are found again, so the count climbs while the second
// pass runs: the title shows each new count as its row is reached, and a row that leaves the
// count as it was leaves the title alone.
TEST_F(FormFixture, TitleCountsUpRowByRowAndIsSetOnlyWhenItChanges) {
    Select({Put("a.jpg", kLengthPastTheEnd), Put("b.jpg", PlainJpeg()),
            Put("c.jpg", kLengthPastTheEnd), Put("d.jpg", PlainJpeg())});
    ASSERT_EQ(TitlesSet(), std::vector<std::string>{Title(4, 2)});

    RemoveExif();

    EXPECT_EQ(TitlesSet(), (std::vector<std::string>{Title(4, 2), Title(4, 1), Title(4, 2)}));
}

struct HeldCase {
    const char* name;
    std::string held_bytes;
    std::vector<std::string> titles;  // set during the second pass, each one that differs
};

void PrintTo(const HeldCase& value, std::ostream* out) {
    *out << value.name;
}

class HeldPhotoTable : public FormFixture, public testing::WithParamInterface<HeldCase> {};

// A photo that cannot be opened when clearing: the first pass leaves it silently, the second
// keeps its status (counted while it reads "found") and goes on to the last row, and the error
// reaches the default handler once the rows are up to date.
TEST_P(HeldPhotoTable, PassGoesOnAndTheErrorComesLast) {
    const std::string a = Put("a.jpg", ExifJpeg());
    const std::string held = Put("b.jpg", GetParam().held_bytes);
    const std::string c = Put("c.jpg", ExifJpeg());
    Select({a, held, c});
    const std::vector<std::string> statuses_before = Statuses();
    {
        FileStream holder(held, FileStream::Mode::OpenExisting);
        RemoveExif();
    }

    EXPECT_EQ(Statuses(), (std::vector<std::string>{kNotFound, statuses_before[1], kNotFound}));
    EXPECT_EQ(ReadFile(held), GetParam().held_bytes);
    EXPECT_EQ(ReadFile(c).size(), ExifJpeg().size() - (kExifLength + 2));
    std::vector<std::string> titles = {Window().Captions().front()};
    titles.insert(titles.end(), GetParam().titles.begin(), GetParam().titles.end());
    EXPECT_EQ(TitlesSet(), titles);
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text, HeldPhotoBoxText(held));
    EXPECT_EQ(ErrorBoxes()[0].caption, "Velmora");
}

INSTANTIATE_TEST_SUITE_P(
    Photos, HeldPhotoTable,
    testing::Values(HeldCase{"WithExif", ExifJpeg(), {Title(3, 0), Title(3, 1)}},
                    HeldCase{"WithoutExif", PlainJpeg(), {Title(3, 0)}}),
    RowName());

TEST_F(FormFixture, OnlyTheFirstErrorOfTheSecondPassIsShown) {
    const std::string first = Put("a.jpg", ExifJpeg());
    const std::string second = Put("b.jpg", ExifJpeg());
    Select({first, second});
    {
        FileStream hold_first(first, FileStream::Mode::OpenExisting);
        FileStream hold_second(second, FileStream::Mode::OpenExisting);
        RemoveExif();
    }
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text, HeldPhotoBoxText(first));
    EXPECT_EQ(Window().Caption(), Title(2, 2));
}

// A form whose engine holds no more than a photo of ExifJpeg()'s size in memory.
class SmallHoldLimit : public FormFixture {
  protected:
    const LowerHoldLimit limit_{static_cast<std::int64_t>(ExifJpeg().size())};
};

// A photo too large to hold in memory is refused untouched; unlike other failures of the first
// pass, the refusal is shown, once the rows are up to date.
TEST_F(SmallHoldLimit, PhotoTooLargeToHoldIsLeftAndReported) {
    const std::string a = Put("a.jpg", ExifJpeg());
    const std::string large_bytes = ExifJpeg() + std::string(1000, 'x');
    const std::string large = Put("large.jpg", large_bytes);
    const std::string c = Put("c.jpg", ExifJpeg());
    Select({a, large, c});
    RemoveExif();

    EXPECT_EQ(ReadFile(large), large_bytes);
    EXPECT_EQ(ReadFile(c).size(), ExifJpeg().size() - (kExifLength + 2));
    EXPECT_EQ(Statuses(), (std::vector<std::string>{kNotFound, kFound, kNotFound}));
    EXPECT_EQ(Window().Caption(), Title(3, 1));
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text, TooLargeText(large));
}

TEST_F(FormFixture, EmptyingTheListAndAddingTheSamePhotosAgain) {
    const std::vector<std::string> photos = {Put("a.jpg", ExifJpeg()), Put("b.jpg", PlainJpeg())};
    Select(photos);

    ClearList();
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(form_->PicCount(), 0);
    EXPECT_EQ(form_->FoundCount, 0);
    EXPECT_EQ(Window().Caption(), "Velmora");

    Select(photos);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(Window().Caption(), Title(2, 1));
}

}  // namespace
}  // namespace velmora::test
