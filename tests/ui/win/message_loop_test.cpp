#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "form_fixture.h"
#include "win_test_support.h"

namespace velmora::test {
namespace {

class MessageLoop : public Win32FormTest {
  protected:
    MessageLoop() {
        App().SetOnException(
            [this](const std::exception& error) { errors_.push_back(error.what()); });
    }

    // Records the drops the hook sees and takes them.
    void RecordDrops(bool handle = true) {
        App().SetOnMessage([this, handle](ui::AppMessage& message, bool& handled) {
            if (message.kind != ui::AppMessage::Kind::DropFiles) {
                return;
            }
            windows_.push_back(message.window);
            std::vector<std::string> names;
            for (unsigned i = 0; i < message.drop->Count(); ++i) {
                names.push_back(message.drop->Path(i));
            }
            drops_.push_back(names);
            message.drop->Finish();
            handled = handle;
        });
    }

    std::vector<std::string> errors_;
    std::vector<ui::Window*> windows_;
    std::vector<std::vector<std::string>> drops_;
};

TEST_F(MessageLoop, DropsOnTheWindowAndTheListReachTheHookInOrder) {
    RecordDrops();
    const std::vector<std::string> first = {"C:\\照片\\一.jpg", "C:\\사진\\😀.JPG",
                                            "C:\\Köln_São.jpeg"};
    const std::vector<std::string> second = {"D:\\x.jpg"};
    ::PostMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(first)), 0);
    ::PostMessageW(List().Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(second)), 0);
    ::PostMessageW(Label().Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(second)), 0);
    App().ProcessMessages();
    ASSERT_EQ(drops_.size(), 3u);
    EXPECT_EQ(drops_[0], first);
    EXPECT_EQ(drops_[1], second);
    EXPECT_EQ(windows_[0], &Form());
    EXPECT_EQ(windows_[1], &List());
    EXPECT_EQ(windows_[2], nullptr);  // the label is no window the logic knows
}

// The system's message filter, where it has one, lets the drop messages through as the window
// logic asks it to (a process with raised rights gets them from the file manager then): a drop
// posted from another thread arrives at the form and reaches the hook.
TEST_F(MessageLoop, ADropArrivesThroughTheSystemsMessageFilter) {
    if (std::unique_ptr<ui::MessageFilter> filter = platform_.SystemShell().LookupMessageFilter()) {
        filter->Allow(ui::FilteredMessage::CopyGlobalData);
        filter->Allow(ui::FilteredMessage::DropFiles);
    }
    Form().AcceptDroppedFiles();
    RecordDrops();
    HWND window = Window();
    std::thread shell([window] {
        ::PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\a.jpg"})), 0);
    });
    shell.join();
    EXPECT_TRUE(ProcessUntil(
        App(), [&] { return !drops_.empty(); }, 5000));
    EXPECT_EQ(drops_, std::vector<std::vector<std::string>>{{"C:\\a.jpg"}});
}

// Names are read whole, far past the 255 characters of the ANSI interface.
TEST_F(MessageLoop, DroppedNamesAreReadWhole) {
    RecordDrops();
    std::string long_name = "C:\\";
    for (int i = 0; i < 100; ++i) {
        long_name += "照片😀\\";
    }
    long_name += "a.jpg";
    ::PostMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({long_name})), 0);
    App().ProcessMessages();
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].at(0), long_name);
}

TEST_F(MessageLoop, HandledMessagesAreNotDispatched) {
    int keys = 0;
    App().SetOnMessage([&](ui::AppMessage& message, bool& handled) {
        if (message.window == &List()) {
            ++keys;
            handled = true;
        }
    });
    ::SetFocus(List().Handle());
    ::PostMessageW(List().Handle(), WM_KEYDOWN, VK_TAB, 0);
    App().ProcessMessages();
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(::GetFocus(), List().Handle());  // the Tab never moved the focus
}

TEST_F(MessageLoop, ErrorsOfTheHookGoToTheHandlerAndTheMessageGoesOn) {
    App().SetOnMessage([](ui::AppMessage& message, bool& handled) {
        if (message.kind == ui::AppMessage::Kind::DropFiles) {
            handled = true;
            message.drop->Finish();
            throw std::runtime_error("drop failed");
        }
    });
    ::PostMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\a.jpg"})), 0);
    App().ProcessMessages();
    EXPECT_EQ(errors_, std::vector<std::string>{"drop failed"});
}

TEST_F(MessageLoop, ErrorsOfEveryHandlerGoToTheHandler) {
    Form().FindButton("btnRemoveExif").SetOnClick([] { throw std::runtime_error("button"); });
    List().SetOnColumnClick([](int) { throw std::out_of_range("column"); });
    Label().SetOnMouseEnter([] { throw 42; });  // not even a std::exception
    ::SendMessageW(Control("btnRemoveExif"), BM_CLICK, 0, 0);
    NMLISTVIEW click{};
    click.hdr.hwndFrom = List().Handle();
    click.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(List().Handle()));
    click.hdr.code = LVN_COLUMNCLICK;
    click.iSubItem = 1;
    ::SendMessageW(Window(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    ::SendMessageW(Label().Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    ASSERT_EQ(errors_.size(), 3u);
    EXPECT_EQ(errors_[0], "button");
    EXPECT_EQ(errors_[1], "column");
    EXPECT_FALSE(errors_[2].empty());
}

TEST_F(MessageLoop, EnterPressesTheFocusedButton) {
    int clicks = 0;
    Form().FindButton("btnClearList").SetOnClick([&] { ++clicks; });
    ::SetFocus(Control("btnClearList"));
    ::PostMessageW(Control("btnClearList"), WM_KEYDOWN, VK_RETURN, 0);
    App().ProcessMessages();
    EXPECT_EQ(clicks, 1);
}

// As in a dialog, the frame of the default button goes with the focus, whether the keyboard
// or the mouse moved it, and no button has it while the list has the focus.
TEST_F(MessageLoop, OnlyTheFocusedButtonShowsTheDefaultFrame) {
    // The buttons that draw the default frame.
    const auto defaults = [this] {
        std::vector<std::string> names;
        for (const char* name : {"btnSelectImages", "btnRemoveExif", "btnClearList"}) {
            if ((::GetWindowLongPtrW(Control(name), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                names.push_back(name);
            }
        }
        return names;
    };
    int dialogs = 0;
    Form().FindButton("btnSelectImages").SetOnClick([&] {
        DialogAnswer cancel("", {});
        Form().FindOpenDialog("dlgOpenPic").Execute();
        dialogs += cancel.Answered();
    });
    ::SetFocus(List().Handle());
    ::PostMessageW(List().Handle(), WM_KEYDOWN, VK_TAB, 0);
    App().ProcessMessages();
    ASSERT_EQ(::GetFocus(), Control("btnSelectImages"));
    EXPECT_EQ(defaults(), std::vector<std::string>{"btnSelectImages"});

    ::PostMessageW(Control("btnSelectImages"), WM_KEYDOWN, VK_SPACE, 0);
    ::PostMessageW(Control("btnSelectImages"), WM_KEYUP, VK_SPACE, 0xC0000001);
    App().ProcessMessages();
    ASSERT_EQ(dialogs, 1);

    ::PostMessageW(Control("btnRemoveExif"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(Control("btnRemoveExif"), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    App().ProcessMessages();
    ASSERT_EQ(::GetFocus(), Control("btnRemoveExif"));
    EXPECT_EQ(defaults(), std::vector<std::string>{"btnRemoveExif"});

    ::SetFocus(List().Handle());
    App().ProcessMessages();
    EXPECT_TRUE(defaults().empty());
}

TEST_F(MessageLoop, ClosingTheMainFormCallsOnCloseAndEndsTheLoop) {
    int closes = 0;
    Form().SetOnClose([&] {
        ++closes;
        EXPECT_TRUE(::IsWindow(Window()));  // still there while the handler runs
    });
    ::PostMessageW(Window(), WM_CLOSE, 0, 0);
    App().Run();  // returns: the loop has ended
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(::IsWindow(Window()));
}

// A close the query refuses leaves the window as it was; the form's own Close asks again.
TEST_F(MessageLoop, CloseQueryCanRefuseTheClose) {
    bool may_close = false;
    int closes = 0;
    Form().SetOnCloseQuery([&](bool& can_close) { can_close = may_close; });
    Form().SetOnClose([&] { ++closes; });
    ::PostMessageW(Window(), WM_CLOSE, 0, 0);
    ::PostMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    App().ProcessMessages();
    EXPECT_TRUE(::IsWindow(Window()));
    EXPECT_EQ(closes, 0);
    may_close = true;
    HWND window = Window();
    Form().Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(::IsWindow(window));
    MSG quit{};
    EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));  // the loop's end
    App().ProcessMessages();  // takes the loop's end, which no later test must see
}

// The session's end is told only when it does end, and the window never stands in its way.
TEST_F(MessageLoop, EndOfTheSessionReachesItsHandler) {
    int ends = 0;
    Form().SetOnSessionEnd([&] { ++ends; });
    EXPECT_EQ(::SendMessageW(Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    ::SendMessageW(Window(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    EXPECT_EQ(ends, 0);
    ::SendMessageW(Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(::IsWindow(Window()));
}

// While busy the pointer over the form and its list shows that the program is at work, and over
// the link it keeps its hand; a disabled button that had the keyboard gets it back.
TEST_F(MessageLoop, BusyPointerAndDisabledButtons) {
    const auto cursor_over = [this](HWND window) {
        ::SetCursor(nullptr);
        ::SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                       MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor();
    };
    HCURSOR busy = ::LoadCursorW(nullptr, IDC_APPSTARTING);
    ::SetFocus(Control("btnRemoveExif"));
    Form().SetBusy(true);
    Form().SetProgress(3, 10);
    for (const char* name : {"btnSelectImages", "btnRemoveExif", "btnClearList"}) {
        Form().FindButton(name).SetEnabled(false);
        EXPECT_FALSE(::IsWindowEnabled(Control(name))) << name;
    }
    EXPECT_EQ(cursor_over(Window()), busy);
    EXPECT_EQ(cursor_over(List().Handle()), busy);
    EXPECT_EQ(cursor_over(Label().Handle()), ::LoadCursorW(nullptr, IDC_HAND));

    Form().SetBusy(false);
    for (const char* name : {"btnSelectImages", "btnRemoveExif", "btnClearList"}) {
        Form().FindButton(name).SetEnabled(true);
        EXPECT_TRUE(::IsWindowEnabled(Control(name))) << name;
    }
    EXPECT_NE(cursor_over(List().Handle()), busy);
    EXPECT_EQ(::GetFocus(), Control("btnRemoveExif"));
}

TEST_F(MessageLoop, ErrorBoxWithStopIconAndOk) {
    MessageBoxReader box;
    App().ShowErrorBox("Cannot open file \"C:\\照片\\一.jpg\". 拒绝访问。", "Win_ui_tests");
    ASSERT_TRUE(box.Done());
    EXPECT_EQ(box.Text(), "Cannot open file \"C:\\照片\\一.jpg\". 拒绝访问。");
    EXPECT_EQ(box.Caption(), "Win_ui_tests");
    EXPECT_TRUE(box.HasStopIcon());
    EXPECT_TRUE(box.OnlyOk());
}

}  // namespace
}  // namespace velmora::test
