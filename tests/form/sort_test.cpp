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

    List().ClickColumn(1);  // the status texts' code page 936 bytes: 不 (B2BB) before 发 (B7A2)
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

INSTANTIATE_TEST_SUITE_P(
    Texts, CompareTable,
    testing::Values(
        // The fold is to upper case: "\\" and "_" sort after every letter.
        CompareCase{"BackslashAfterLetters", 2, "C:\\AB\\", "C:\\A\\", -1},
        CompareCase{"UnderscoreAfterLetters", 0, "a_.jpg", "az.jpg", 1},
        CompareCase{"LetterCaseOnly", 0, "Photo.JPG", "pHOTO.jpg", 0},
        CompareCase{"ShorterPrefixFirst", 0, "a.jp", "a.jpg", -1},
        CompareCase{"Equal", 1, "发现隐私数据", "发现隐私数据", 0},
        // Characters code page 936 writes compare by its bytes, unsigned: after ASCII, common
        // characters in pinyin order (北 B1B1 before 上 C9CF, 啊 B0A1 before 阿 B0A2).
        CompareCase{"CodePageBytesAfterAscii", 0, "啊.jpg", "z.jpg", 1},
        CompareCase{"CodePageBytes", 0, "啊.jpg", "阿.jpg", -1},
        CompareCase{"PinyinOrder", 2, "C:\\北京\\", "C:\\上海\\", -1},
        // The fold goes byte by byte, a trail byte included: 丄 8141 and 乤 8161.
        CompareCase{"TrailBytesFoldedToo", 0, "丄.jpg", "乤.jpg", 0},
        // The euro sign is the single byte 0x80: after ASCII, before every two-byte character.
        CompareCase{"EuroSignOneByte", 0, "€.jpg", "啊.jpg", -1},
        // Characters code page 936 cannot write come after all it can (齄 F7FE is its last
        // character, U+F8F5 its byte 0xFF), among themselves by code point.
        CompareCase{"KoreanAfterLastCodePageCharacter", 0, "사진.jpg", "齄.jpg", 1},
        CompareCase{"KoreanAfterByteFF", 0, "사진.jpg", "\uF8F5\uF8F5.jpg", 1},
        CompareCase{"UnwritableAccentAfterAscii", 0, "Köln.jpg", "Ko.jpg", 1},
        CompareCase{"WritableAccentIsCodePage", 0, "é.jpg", "啊.jpg", -1},  // é A8A6
        CompareCase{"ByCodePoint", 0, "가.jpg", "😀.jpg", -1},
        CompareCase{"SameUnwritableCharacter", 0, "😀a.jpg", "😀A.jpg", 0},
        // Bytes that are no UTF-8 (a Linux name in another encoding) come after every
        // character, by value; a surrogate on its own (a Windows name) is a character.
        CompareCase{"StrayByteAfterEmoji", 0, "\xE9.jpg", "😀.jpg", 1},
        CompareCase{"StrayBytesByValue", 0, "\xFE.jpg", "\xFF.jpg", -1},
        CompareCase{"CutCharacterIsStrayBytes", 0, "\xE7\x85.jpg", "\xF0\x9F\x98\x80.jpg", 1},
        CompareCase{"LoneSurrogateByCodePoint", 0, "\xED\xA0\x80.jpg", "\uFFFD.jpg", -1},
        // The texts share two bytes, which are the start of 照 (D5D5) in one and stray bytes,
        // after every character, in the other.
        CompareCase{"CharacterBegunBeforeTheDifference", 0,
                    "\xE7\x85"
                    "A",
                    "照", 1}),
    RowName());

}  // namespace
}  // namespace velmora::test
