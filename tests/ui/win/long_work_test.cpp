// The program's window logic on the Windows front end while it takes in and clears a few
// thousand photos: it keeps answering another thread's messages (the longest wait is printed;
// speed is the benchmark's business), and a close that arrives during "清除隐私" stops it after the
// photo in hand, opens the closing page once and ends the message loop.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "answer_gap.h"
#include "form/UnitMain.h"
#include "form/error_box.h"
#include "form/run_velmora.h"
#include "support/jpeg_fixture.h"
#include "support/temp_dir.h"
#include "ui/win/win32_form.h"
#include "ui/win/win32_list_view.h"
#include "ui/win/win32_platform.h"
#include "win_test_support.h"

namespace velmora::test {

using namespace form;

namespace {

// A big trip's photos: each piece of work lasts far longer than the window may stay silent.
constexpr int kPhotos = 5000;

const std::string kExif = ExifPhoto();
const std::string kStripped = Soi() + Body();

std::vector<std::string> MakePhotos(const TempDir& dir, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(dir / ("照片" + std::to_string(i) + ".jpg"));
        WriteFile(paths.back(), kExif);
    }
    return paths;
}

// The Windows platform with the shell's web pages recorded instead of opened.
class RecordingPlatform : public ui::Platform {
  public:
    RecordingPlatform() : real_(::GetModuleHandleW(nullptr)), shell_(real_.SystemShell()) {}

    ui::Application& App() override { return real_.App(); }
    ui::Shell& SystemShell() override { return shell_; }
    bool IsPathDelimiter(char c) const override { return real_.IsPathDelimiter(c); }
    bool NamesIgnoreAsciiCase() const override { return real_.NamesIgnoreAsciiCase(); }

    ui::win::Win32Platform& Real() { return real_; }
    const std::vector<std::string>& Opened() const { return shell_.opened; }

  private:
    struct Shell : ui::Shell {
        explicit Shell(ui::Shell& real_shell) : real(real_shell) {}
        ui::ImageListHandle SystemSmallImageList() override { return real.SystemSmallImageList(); }
        int FileIconIndex(const std::string& path) override { return real.FileIconIndex(path); }
        void OpenAddress(const std::string& address, ui::ShowCommand show) override {
            opened.push_back(address + (show == ui::ShowCommand::ShowMaximized ? " max" : ""));
        }
        std::unique_ptr<ui::MessageFilter> LookupMessageFilter() override {
            return real.LookupMessageFilter();
        }
        ui::Shell& real;
        std::vector<std::string> opened;
    };

    ui::win::Win32Platform real_;
    Shell shell_;
};

TEST(LongWork, WindowAnswersWhileItTakesInAndClears) {
    TempDir dir;
    const std::vector<std::string> paths = MakePhotos(dir, kPhotos);
    ui::win::Win32Platform platform(::GetModuleHandleW(nullptr));
    platform.App().SetOnException(
        [&](const std::exception& error) { ShowDefaultError(platform, error); });
    TForm1 form(platform);
    form.Window().Show();
    HWND window = static_cast<ui::win::Win32Form&>(form.Window()).Handle();
    HWND list = static_cast<ui::win::Win32ListView*>(form.lvPicList)->Handle();

    AnswerGap intake(window);
    ::PostMessageW(list, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
    platform.Win32App().ProcessMessages();
    const double intake_wait = intake.Stop();
    ASSERT_EQ(ListView_GetItemCount(list), kPhotos);
    EXPECT_EQ(form.FoundCount, kPhotos);

    HWND clear =
        static_cast<ui::win::Win32Button&>(form.Window().FindButton("btnRemoveExif")).Handle();
    AnswerGap clearing(window);
    ::SendMessageW(clear, BM_CLICK, 0, 0);
    const double clearing_wait = clearing.Stop();
    EXPECT_EQ(ColumnTexts(list, 1), std::vector<std::string>(kPhotos, "不含隐私数据"));
    EXPECT_EQ(TextOf(window),
              "Velmora---共" + std::to_string(kPhotos) + "个文件，其中0个发现隐私信息");
    for (const std::string& path : paths) {
        ASSERT_EQ(ReadFile(path), kStripped) << path;
    }
    EXPECT_TRUE(::IsWindowEnabled(clear));
    std::printf(
        "[ figures  ] %d photos: longest wait for an answer %.1f ms taking them in (%d "
        "answers), %.1f ms clearing (%d answers)\n",
        kPhotos, intake_wait, intake.Answered(), clearing_wait, clearing.Answered());
}

// EnumThreadWindows callback: keeps the program's visible top-level window. A named function,
// since a lambda does not convert to the 32-bit build's stdcall pointer.
BOOL CALLBACK KeepVelmoraForm(HWND window, LPARAM param) {
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    if (std::wcscmp(name, L"VelmoraForm") == 0 && ::IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
    }
    return TRUE;
}

// The program's top-level window made by this thread, once it is there.
HWND WaitForVelmoraWindow(DWORD thread) {
    for (int tries = 0; tries < 1000; ++tries) {
        HWND found = nullptr;
        ::EnumThreadWindows(thread, KeepVelmoraForm, reinterpret_cast<LPARAM>(&found));
        if (found != nullptr) {
            return found;
        }
        ::Sleep(10);
    }
    return nullptr;
}

HWND ChildWithText(HWND parent, const wchar_t* text) {
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t got[64] = {};
        ::GetWindowTextW(child, got, 64);
        if (std::wcscmp(got, text) == 0) {
            return child;
        }
    }
    return nullptr;
}

// The program as it runs: the user drops the photos, waits for them to be listed, presses
// "清除隐私" and closes the window at once.
TEST(LongWork, CloseDuringClearingStopsAfterThePhotoInHand) {
    TempDir dir;
    const std::vector<std::string> paths = MakePhotos(dir, kPhotos);
    RecordingPlatform platform;
    const DWORD program_thread = ::GetCurrentThreadId();
    HWND window = nullptr;
    bool listed = false;
    std::thread user([&] {
        window = WaitForVelmoraWindow(program_thread);
        if (window == nullptr) {
            return;
        }
        HWND list = ::FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr);
        HWND clear = ChildWithText(window, L"清除隐私");
        ::PostMessageW(list, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
        for (int tries = 0; tries < 6000 && !listed; ++tries) {
            DWORD_PTR rows = 0;
            ::SendMessageTimeoutW(list, LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 10000, &rows);
            listed = rows == static_cast<DWORD_PTR>(kPhotos) && ::IsWindowEnabled(clear);
            ::Sleep(10);
        }
        // Both wait in the queue, in this order: the close arrives while the clearing runs.
        ::PostMessageW(clear, BM_CLICK, 0, 0);
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    });

    EXPECT_EQ(RunVelmora(platform), 0);  // the loop has ended: the program would end here
    user.join();

    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(listed);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(platform.Opened(),
              std::vector<std::string>{std::string("http://") + VELMORA_TEST_CLOSING_HOST +
                                       "/m/userrunb.php?Velmora_1.00 max"});
    int stripped = 0;
    int untouched = 0;
    for (const std::string& path : paths) {
        const std::string bytes = ReadFile(path);
        stripped += bytes == kStripped ? 1 : 0;
        untouched += bytes == kExif ? 1 : 0;
    }
    EXPECT_EQ(stripped + untouched, kPhotos) << "a photo neither stripped exactly nor untouched";
    // Stripped from the first row on, up to where the close was read.
    for (int i = 0; i < stripped; ++i) {
        EXPECT_EQ(ReadFile(paths[static_cast<std::size_t>(i)]), kStripped) << i;
    }
    EXPECT_GT(stripped, 0);
    EXPECT_GT(untouched, 0) << "the clearing ran to the end before the close was read";
    std::printf("[ figures  ] closed after %d of %d photos\n", stripped, kPhotos);
}

}  // namespace
}  // namespace velmora::test
