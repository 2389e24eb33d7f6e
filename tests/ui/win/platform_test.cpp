#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "ui/win/win32_platform.h"

namespace velmora::test {
namespace {

// The tests run once for each system language (LANG for Wine): the ANSI code page must be the
// one of that language, or the run would not show what a user of it sees.
TEST(WineSetting, AnsiCodePageOfTheSystemLanguage) {
    wchar_t lang[64] = {};
    ::GetEnvironmentVariableW(L"LANG", lang, 64);
    const std::wstring language(lang);
    if (language.rfind(L"zh_CN", 0) == 0) {
        EXPECT_EQ(::GetACP(), 936u);
    } else if (language.rfind(L"en_US", 0) == 0) {
        EXPECT_EQ(::GetACP(), 1252u);
    } else {
        GTEST_SKIP() << "no code page known for this language";
    }
}

TEST(Win32Platform, PathDelimitersAreBackslashAndColonAndCaseIsIgnored) {
    ui::win::Win32Platform platform(::GetModuleHandleW(nullptr));
    EXPECT_TRUE(platform.IsPathDelimiter('\\'));
    EXPECT_TRUE(platform.IsPathDelimiter(':'));
    EXPECT_FALSE(platform.IsPathDelimiter('/'));
    EXPECT_FALSE(platform.IsPathDelimiter('.'));
    EXPECT_TRUE(platform.NamesIgnoreAsciiCase());
}

TEST(Win32Shell, SmallIconsAndIndexesByExtension) {
    ui::win::Win32Platform platform(::GetModuleHandleW(nullptr));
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
    EXPECT_EQ(shell.FileIconIndex("C:\\照片\\사진 😀.jpg"), jpg);
    EXPECT_EQ(shell.FileIconIndex("C:\\" + std::string(300, 'x') + "\\c.jpg"), jpg);
    EXPECT_GE(jpg, 0);
    EXPECT_LT(jpg, ::ImageList_GetImageCount(list));
}

TEST(Win32Shell, FindsTheMessageFilterWhereTheSystemHasIt) {
    ui::win::Win32Platform platform(::GetModuleHandleW(nullptr));
    const bool present =
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "ChangeWindowMessageFilter") != nullptr;
    auto filter = platform.SystemShell().LookupMessageFilter();
    ASSERT_EQ(filter != nullptr, present);
    if (filter) {
        filter->Allow(ui::FilteredMessage::CopyGlobalData);
        filter->Allow(ui::FilteredMessage::DropFiles);
    }
}

}  // namespace
}  // namespace velmora::test
