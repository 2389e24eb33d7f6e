#include <gtest/gtest.h>

#include "fake/fake_list_item.h"
#include "form_fixture.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace form;

namespace {

// One flag for all columns, flipped after every sort: descending, ascending, descending...
// whichever column is clicked. Only the rows move.
TEST_F(FormFixture, ClicksAlternateTheDirectionAcrossColumns) {
    MakeFolder(Path("x"));
    MakeFolder(Path("y"));
    Select({Put("x/b.jpg", ExifJpeg()), Put("y/a.jpg", PlainJpeg()), Put("x/C.jpg", PlainJpeg())});
    const std::vector<std::string> titles = TitlesSet();

    List().ClickColumn(kFileNameColumn);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"C.jpg", "b.jpg", "a.jpg"}));
    EXPECT_TRUE(SortAscending);

    List().ClickColumn(kFileNameColumn);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.jpg", "b.jpg", "C.jpg"}));

    List().ClickColumn(kFolderColumn);
    EXPECT_EQ(Folders(), (std::vector<std::string>{Path("y/"), Path("x/"), Path("x/")}));

    // The status texts' code page 936 bytes: 不 (B2BB) before 发 (B7A2).
    List().ClickColumn(kStatusColumn);
    EXPECT_EQ(Statuses(),
              (std::vector<std::string>{"不含隐私数据", "不含隐私数据", "发现隐私数据"}));
    EXPECT_FALSE(SortAscending);

    EXPECT_EQ(List().SortParams(), (std::vector<std::int32_t>{kFileNameColumn, kFileNameColumn,
                                                              kFolderColumn, kStatusColumn}));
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

// A row with text in the column and the same texts as any other in the other columns.
fake::FakeListItem Row(std::int32_t column, const std::string& text) {
    std::vector<std::string> columns(kPicColumnCount);
    columns[kFileNameColumn] = "same.jpg";
    columns[kStatusColumn] = "不含隐私数据";
    columns[kFolderColumn] = "C:\\";
    columns[static_cast<std::size_t>(column)] = text;
    return fake::FakeListItem(columns);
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

INSTANTIATE_TEST_SUITE_P(
    Texts, CompareTable,
    testing::Values(
        // The fold is to upper case: "\\" and "_" sort after every letter.
        CompareCase{"BackslashAfterLetters", kFolderColumn, "C:\\AB\\", "C:\\A\\", -1},
        CompareCase{"UnderscoreAfterLetters", kFileNameColumn, "a_.jpg", "az.jpg", 1},
        CompareCase{"LetterCaseOnly", kFileNameColumn, "Photo.JPG", "pHOTO.jpg", 0},
        CompareCase{"ShorterPrefixFirst", kFileNameColumn, "a.jp", "a.jpg", -1},
        CompareCase{"Equal", kStatusColumn, "发现隐私数据", "发现隐私数据", 0},
        // Characters code page 936 writes compare by its bytes, unsigned: after ASCII, common
        // characters in pinyin order (北 B1B1 before 上 C9CF, 啊 B0A1 before 阿 B0A2).
        CompareCase{"CodePageBytesAfterAscii", kFileNameColumn, "啊.jpg", "z.jpg", 1},
        CompareCase{"CodePageBytes", kFileNameColumn, "啊.jpg", "阿.jpg", -1},
        CompareCase{"PinyinOrder", kFolderColumn, "C:\\北京\\", "C:\\上海\\", -1},
        // The fold goes byte by byte, a trail byte included: 丄 8141 and 乤 8161.
        CompareCase{"TrailBytesFoldedToo", kFileNameColumn, "丄.jpg", "乤.jpg", 0},
        // The euro sign is the single byte 0x80: after ASCII, before every two-byte character.
        CompareCase{"EuroSignOneByte", kFileNameColumn, "€.jpg", "啊.jpg", -1},
        // Characters code page 936 cannot write come after all it can (齄 F7FE is its last
        // character, U+F8F5 its byte 0xFF), among themselves by code point.
        CompareCase{"KoreanAfterLastCodePageCharacter", kFileNameColumn, "사진.jpg", "齄.jpg", 1},
        CompareCase{"KoreanAfterByteFF", kFileNameColumn, "사진.jpg", "\uF8F5\uF8F5.jpg", 1},
        CompareCase{"UnwritableAccentAfterAscii", kFileNameColumn, "Köln.jpg", "Ko.jpg", 1},
        CompareCase{"WritableAccentIsCodePage", kFileNameColumn, "é.jpg", "啊.jpg", -1},  // é A8A6
        CompareCase{"ByCodePoint", kFileNameColumn, "가.jpg", "😀.jpg", -1},
        CompareCase{"SameUnwritableCharacter", kFileNameColumn, "😀a.jpg", "😀A.jpg", 0},
        // Bytes that are no UTF-8 (a Linux name in another encoding) come after every
        // character, by value; a surrogate on its own (a Windows name) is a character.
        CompareCase{"StrayByteAfterEmoji", kFileNameColumn, "\xE9.jpg", "😀.jpg", 1},
        CompareCase{"StrayBytesByValue", kFileNameColumn, "\xFE.jpg", "\xFF.jpg", -1},
        CompareCase{"CutCharacterIsStrayBytes", kFileNameColumn, "\xE7\x85.jpg",
                    "\xF0\x9F\x98\x80.jpg", 1},
        CompareCase{"LoneSurrogateByCodePoint", kFileNameColumn, "\xED\xA0\x80.jpg", "\uFFFD.jpg",
                    -1},
        // The texts share two bytes, which are the start of 照 (D5D5) in one and stray bytes,
        // after every character, in the other.
        CompareCase{"CharacterBegunBeforeTheDifference", kFileNameColumn,
                    "\xE7\x85"
                    "A",
                    "照", 1}),
    RowName());

}  // namespace
}  // namespace velmora::test
