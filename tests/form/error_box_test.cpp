#include <gtest/gtest.h>

#include "fake/fake_platform.h"
#include "form/error_box.h"
#include "support/param_name.h"

namespace velmora::test {
namespace {

struct TextCase {
    const char* name;
    fake::CodePage code_page;
    std::string text;
    std::string shown;
};

void PrintTo(const TextCase& value, std::ostream* out) {
    *out << value.name;
}

class ErrorBoxTextTable : public testing::TestWithParam<TextCase> {};

// A period is appended unless the last character sorts at or below "." (0x2E).
TEST_P(ErrorBoxTextTable, PeriodRule) {
    fake::FakePlatform platform;
    platform.SetCodePage(GetParam().code_page);
    EXPECT_EQ(ErrorBoxText(platform, GetParam().text), GetParam().shown);
}

constexpr auto kUtf8 = fake::CodePage::Utf8;
constexpr auto kCp936 = fake::CodePage::Cp936;

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorBoxTextTable,
    testing::Values(TextCase{"Letter", kUtf8, "Cannot open file \"a.jpg\". Access denied",
                             "Cannot open file \"a.jpg\". Access denied."},
                    TextCase{"Period", kUtf8, "Done.", "Done."},
                    TextCase{"Hyphen", kUtf8, "a -", "a -"},  // 0x2D
                    TextCase{"Slash", kUtf8, "C:/", "C:/."},  // 0x2F, just above
                    TextCase{"Digit", kUtf8, "Code: 5", "Code: 5."},
                    TextCase{"ClosingParenthesis", kUtf8, "List index out of bounds (1)",
                             "List index out of bounds (1)"},
                    TextCase{"LineBreak", kUtf8, "System Error.\n", "System Error.\n"},
                    TextCase{"Space", kUtf8, "trailing ", "trailing "},
                    TextCase{"Empty", kUtf8, "", ""},
                    TextCase{"ChineseUtf8", kUtf8, "拒绝访问", "拒绝访问."},
                    TextCase{"ChineseCp936", kCp936, "\xBE\xDC\xBE\xF8\xB7\xC3\xCE\xCA",
                             "\xBE\xDC\xBE\xF8\xB7\xC3\xCE\xCA."}),
    RowName());

struct TitleCase {
    const char* name;
    fake::CodePage code_page;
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
    platform.SetCodePage(GetParam().code_page);
    platform.SetPathDelimiters("\\:");
    EXPECT_EQ(ApplicationTitle(platform, GetParam().exe_name), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    ExeNames, ApplicationTitleTable,
    testing::Values(TitleCase{"UpperCase", kUtf8, "C:\\Program Files\\VELMORA.EXE", "Velmora"},
                    TitleCase{"FirstLetterKept", kUtf8, "C:\\Tools\\vELMORA.exe", "velmora"},
                    TitleCase{"UpToTheFirstDot", kUtf8, "C:\\v1.2\\My.Photo.Tool.exe", "My"},
                    TitleCase{"NoExtension", kUtf8, "C:\\Tools\\VELMORA", "Velmora"},
                    TitleCase{"DriveColon", kUtf8, "C:VELMORA.EXE", "Velmora"},
                    // A trail byte 0x5C is no separator, and a double-byte character is not lowered
                    // (its trail byte 0x41 would otherwise make another character).
                    TitleCase{"TrailBackslash", kCp936, "C:\\\x81\x5CTOOL.EXE", "\x81\x5Ctool"},
                    TitleCase{"TrailInAToZ", kCp936, "C:\\X\x81\x41Y.EXE", "X\x81\x41y"}),
    RowName());

}  // namespace
}  // namespace velmora::test
