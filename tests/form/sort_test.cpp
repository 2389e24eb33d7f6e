#include <gtest/gtest.h>

#include "fake/fake_list_item.h"
#include "form_fixture.h"
#include "support/param_name.h"

namespace velmora::test {
namespace {

// One flag for all columns, flipped after every sort: descending, ascending, descending...
// whichever column is clicked. Only the rows move.
TEST_F(FormFixture, ClicksAlternateTheDirectionAcrossColumns) {
    MakeFolder(Path("x"));
    MakeFolder(Path("y"));
    Select({Put("x/b.jpg", ExifJpeg()), Put("y/a.jpg", PlainJpeg()), Put("x/C.jpg", PlainJpeg())});
    const std::vector<std::string> titles = TitlesSet();

    List().ClickColumn(0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"C.jpg", "b.jpg", "a.jpg"}));
    EXPECT_TRUE(SortAscending);

    List().ClickColumn(0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.jpg", "b.jpg", "C.jpg"}));

    List().ClickColumn(2);
    EXPECT_EQ(Folders(), (std::vector<std::string>{Path("y/"), Path("x/"), Path("x/")}));

    List().ClickColumn(1);  // the status texts' bytes: 不 (E4 B8 8D) before 发 (E5 8F 91)
    EXPECT_EQ(Statuses(),
              (std::vector<std::string>{"不含隐私数据", "不含隐私数据", "发现隐私数据"}));
    EXPECT_FALSE(SortAscending);

    EXPECT_EQ(List().SortParams(), (std::vector<std::int32_t>{0, 0, 2, 1}));
    EXPECT_EQ(TitlesSet(), titles);
    EXPECT_EQ(form_->PicCount(), 3);
    EXPECT_EQ(form_->FoundCount, 1);
}

struct CompareCase {
    const char* name;
    std::int32_t column;
    std::string text1;
    std::string text2;
    int sign;  // of the ascending result
};

void PrintTo(const CompareCase& value, std::ostream* out) {
    *out << value.name;
}

fake::FakeListItem Row(std::int32_t column, const std::string& text) {
    if (column == 0) {
        return fake::FakeListItem(text, {"不含隐私数据", "C:\\"});
    }
    std::vector<std::string> sub_items = {"不含隐私数据", "C:\\"};
    sub_items[static_cast<std::size_t>(column - 1)] = text;
    return fake::FakeListItem("same.jpg", sub_items);
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

class CompareTable : public testing::TestWithParam<CompareCase> {
  protected:
    void TearDown() override { SortAscending = false; }
};

TEST_P(CompareTable, AscendingAndDescending) {
    const fake::FakeListItem item1 = Row(GetParam().column, GetParam().text1);
    const fake::FakeListItem item2 = Row(GetParam().column, GetParam().text2);

    SortAscending = true;
    EXPECT_EQ(Sign(PicListCompare(item1, item2, GetParam().column)), GetParam().sign);
    EXPECT_EQ(Sign(PicListCompare(item2, item1, GetParam().column)), -GetParam().sign);
    SortAscending = false;
    EXPECT_EQ(Sign(PicListCompare(item1, item2, GetParam().column)), -GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Texts, CompareTable,
                         testing::Values(
                             // The fold is to upper case: "\" and "_" sort after every letter.
                             CompareCase{"BackslashAfterLetters", 2, "C:\\AB\\", "C:\\A\\", -1},
                             CompareCase{"UnderscoreAfterLetters", 0, "a_.jpg", "az.jpg", 1},
                             CompareCase{"LetterCaseOnly", 0, "Photo.JPG", "pHOTO.jpg", 0},
                             CompareCase{"ShorterPrefixFirst", 0, "a.jp", "a.jpg", -1},
                             CompareCase{"Equal", 1, "发现隐私数据", "发现隐私数据", 0},
                             // Bytes compare unsigned: a double-byte character sorts after ASCII.
                             CompareCase{"CodePageBytesAfterAscii", 0, "\xB0\xA1.jpg", "z.jpg", 1},
                             CompareCase{"CodePageBytes", 0, "\xB0\xA1.jpg", "\xB0\xA2.jpg", -1},
                             // The fold goes byte by byte, a trail byte included.
                             CompareCase{"TrailBytesFoldedToo", 0, "\x81\x41", "\x81\x61", 0}),
                         RowName());

}  // namespace
}  // namespace velmora::test
