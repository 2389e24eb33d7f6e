#include <gtest/gtest.h>

#include "fake/fake_platform.h"
#include "form/error_box.h"
#include "support/param_name.h"

namespace velmora::test {

using namespace form;

namespace {

struct TextCase {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const TextCase& value, std::ostream* out) {
    *out << value.name;
}

class ErrorBoxTextTable : public testing::TestWithParam<TextCase> {};

// A period is appended unless the last character sorts at or below "." (0x2E).
TEST_P(ErrorBoxTextTable, PeriodRule) {
    EXPECT_EQ(ErrorBoxText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorBoxTextTable,
    testing::Values(TextCase{"Letter", "Cannot open file \"a.jpg\". Access denied",
                             "Cannot open file \"a.jpg\". Access denied."},
                    TextCase{"Period", "Done.", "Done."}, TextCase{"Hyphen", "a -", "a -"},  // 0x2D
                    TextCase{"Slash", "C:/", "C:/."},  // 0x2F, just above
                    TextCase{"Digit", "Code: 5", "Code: 5."},
                    TextCase{"ClosingParenthesis", "List index out of bounds (1)",
                             "List index out of bounds (1)"},
                    TextCase{"LineBreak", "System Error.\n", "System Error.\n"},
                    TextCase{"Space", "trailing ", "trailing "}, TextCase{"Empty", "", ""},
                    TextCase{"Chinese", "拒绝访问", "拒绝访问."}, TextCase{"Emoji", "😀", "😀."},
                    // A name in another encoding ends in a byte that is no character.
                    TextCase{"StrayByte", "\"\xE9\xFF", "\"\xE9\xFF."},
                    TextCase{"Quote", "照片：\"C:\\a.jpg\"", "照片：\"C:\\a.jpg\""}),
    RowName());

struct TitleCase {
    const char* name;
    std::string exe_name;
    std::string title;
};

void PrintTo(const TitleCase& value, std::ostream* out) {
    *out << value.name;
}

class ApplicationTitleTable : public testing::TestWithParam<TitleCase> {};

// The program file's name up to its first ".", every character after the first lower-cased.
TEST_P(ApplicationTitleTable, FromTheProgramFile) {
    fake::FakePlatform platform;
    platform.SetPathDelimiters("\\:");
    EXPECT_EQ(ApplicationTitle(platform, GetParam().exe_name), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    ExeNames, ApplicationTitleTable,
    testing::Values(TitleCase{"UpperCase", "C:\\Program Files\\VELMORA.EXE", "Velmora"},
                    TitleCase{"FirstLetterKept", "C:\\Tools\\vELMORA.exe", "velmora"},
                    TitleCase{"UpToTheFirstDot", "C:\\v1.2\\My.Photo.Tool.exe", "My"},
                    TitleCase{"NoExtension", "C:\\Tools\\VELMORA", "Velmora"},
                    TitleCase{"DriveColon", "C:VELMORA.EXE", "Velmora"},
                    // Only ASCII letters are lowered; a first character beyond ASCII stays whole.
                    TitleCase{"ChineseFirst", "C:\\照片\\照片TOOL.EXE", "照片tool"},
                    TitleCase{"AccentsKept", "C:\\ÄRGER.EXE", "Ärger"}),
    RowName());

}  // namespace
}  // namespace velmora::test
