#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "support/param_name.h"
#include "ui/win/win32_platform.h"

namespace velmora::test {
namespace {

TEST(WineSetting, AnsiCodePageIs936) {
    // Every narrow text of the program, and of these tests, is in code page 936.
    EXPECT_EQ(::GetACP(), 936u);
}

struct CharCase {
    std::string name;
    std::string text;
    std::size_t pos;
    std::size_t length;
};

void PrintTo(const CharCase& value, std::ostream* out) {
    *out << value.name;
}

class CharLengthTable : public testing::TestWithParam<CharCase> {};

TEST_P(CharLengthTable, FollowsTheCodePagesLeadBytes) {
    ui::win::Win32Platform platform(::GetModuleHandleA(nullptr));
    EXPECT_EQ(platform.CharLength(GetParam().text, GetParam().pos), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Texts, CharLengthTable,
                         testing::Values(CharCase{"Ascii", "a\\b", 1, 1},
                                         CharCase{"ChineseCharacter", "照片", 2, 2},
                                         CharCase{"TrailByteLikeBackslash", "\x81\x5C", 0, 2},
                                         CharCase{"LeadByteAtTheEnd", "a\x81", 1, 1},
                                         CharCase{"HighSingleByteIsNoLead", "\x80", 0, 1}),
                         RowName());

TEST(Win32Platform, PathDelimitersAreBackslashAndColon) {
    ui::win::Win32Platform platform(::GetModuleHandleA(nullptr));
    EXPECT_TRUE(platform.IsPathDelimiter('\\'));
    EXPECT_TRUE(platform.IsPathDelimiter(':'));
    EXPECT_FALSE(platform.IsPathDelimiter('/'));
    EXPECT_FALSE(platform.IsPathDelimiter('.'));
}

TEST(Win32Shell, SmallIconsAndIndexesByExtension) {
    ui::win::Win32Platform platform(::GetModuleHandleA(nullptr));
    ui::Shell& shell = platform.SystemShell();
    auto list = reinterpret_cast<HIMAGELIST>(shell.SystemSmallImageList());
    ASSERT_NE(list, nullptr);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(::ImageList_GetIconSize(list, &width, &height));
    EXPECT_EQ(width, ::GetSystemMetrics(SM_CXSMICON));
    // From the name only: a file that does not exist has the icon of its type.
    const int jpg = shell.FileIconIndex("C:\\nowhere\\a.jpg");
    EXPECT_EQ(shell.FileIconIndex("C:\\elsewhere\\b.jpg"), jpg);
    EXPECT_GE(jpg, 0);
    EXPECT_LT(jpg, ::ImageList_GetImageCount(list));
}

TEST(Win32Shell, FindsTheMessageFilterWhereTheSystemHasIt) {
    ui::win::Win32Platform platform(::GetModuleHandleA(nullptr));
    const bool present =
        ::GetProcAddress(::GetModuleHandleA("user32.dll"), "ChangeWindowMessageFilter") != nullptr;
    auto filter = platform.SystemShell().LookupMessageFilter();
    ASSERT_EQ(filter != nullptr, present);
    if (filter) {
        filter->Allow(ui::FilteredMessage::CopyGlobalData);
        filter->Allow(ui::FilteredMessage::DropFiles);
    }
}

}  // namespace
}  // namespace velmora::test
