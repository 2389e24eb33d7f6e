#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/win/win32_message_filter.h"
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

// What the filter's calls were given, by RecordFilterCall in place of the system's function.
std::vector<std::pair<UINT, DWORD>> filter_calls;

BOOL WINAPI RecordFilterCall(UINT message, DWORD flag) {
    filter_calls.emplace_back(message, flag);
    return TRUE;
}

// Allow adds each message to the filter (MSGFLT_ADD, 1): first the one that carries a drop's
// data (0x0049), then WM_DROPFILES, as the window logic asks for them.
TEST(Win32MessageFilter, AllowAddsTheMessageToTheFilter) {
    filter_calls.clear();
    ui::win::Win32MessageFilter filter(::LoadLibraryW(L"user32.dll"), RecordFilterCall);
    filter.Allow(ui::FilteredMessage::CopyGlobalData);
    filter.Allow(ui::FilteredMessage::DropFiles);
    EXPECT_EQ(filter_calls, (std::vector<std::pair<UINT, DWORD>>{{0x0049, 1}, {WM_DROPFILES, 1}}));
}

}  // namespace
}  // namespace velmora::test
