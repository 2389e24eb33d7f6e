#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "answer_gap.h"
#include "ui/win/picture_preview.h"
#include "ui/win/win32_application.h"
#include "window_messages.h"

namespace velmora::test {

// The message drivers, shared with the benchmark.
using driver::AnswerGap;
using driver::MakeDrop;
using driver::PostHeaderClick;

// Takes the application's messages as its loop does until done() answers true; false when it
// has not within timeout_ms.
bool ProcessUntil(ui::win::Win32Application& app, const std::function<bool()>& done,
                  DWORD timeout_ms = 10000);

// The visible dialog (class #32770) of this process that appears within timeout_ms, or
// nullptr. Message boxes and the open dialog are such dialogs.
HWND WaitForDialog(DWORD timeout_ms = 10000, HWND other_than = nullptr);
// A window's text, read through the wide messages whatever the ANSI code page, as UTF-8.
std::string TextOf(HWND window);
// A child window's place in its parent's client area.
RECT PlaceIn(HWND parent, HWND child);
// The DPI of the display the window is on.
UINT DpiOf(HWND window);
// A length of the layout (given for 96 DPI) at dpi, and how far a control may be off it: not
// at all at 96 DPI, a pixel of rounding at any other.
int AtDpi(int layout_pixels, UINT dpi);
int ToleranceAt(UINT dpi);
LOGFONTW FontOf(HWND window);
// The texts of one column of a list view control, row by row, as UTF-8.
std::vector<std::string> ColumnTexts(HWND list, int column);

// Answers the open dialog from a second thread: goes to folder, then confirms names (UTF-8),
// typed quoted into the file name box. An empty names list cancels the dialog instead. Join it
// after the dialog has returned.
class DialogAnswer {
  public:
    DialogAnswer(std::string folder, std::vector<std::string> names, int times = 1);
    // Runs inspect on the dialog once it shows the folder; unless it answers true, having
    // closed the dialog itself, the dialog is then answered with names.
    DialogAnswer(std::function<bool(HWND dialog)> inspect, std::string folder,
                 std::vector<std::string> names);
    ~DialogAnswer();
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    // Whether every dialog expected appeared.
    bool Answered();

  private:
    void Run(int times);

    std::function<bool(HWND)> inspect_;
    std::string folder_;
    std::vector<std::string> names_;
    int answered_ = 0;
    int expected_;
    std::thread thread_;
};

// Closes the next message box from a second thread after reading its text and caption, and
// whether the watched window could be used while the box was up.
class MessageBoxReader {
  public:
    explicit MessageBoxReader(HWND watched = nullptr);
    ~MessageBoxReader();
    MessageBoxReader(const MessageBoxReader&) = delete;
    MessageBoxReader& operator=(const MessageBoxReader&) = delete;

    // Waits for the box to have been closed; false when none appeared.
    bool Done();
    const std::string& Text() const { return text_; }
    const std::string& Caption() const { return caption_; }
    bool HasStopIcon() const { return stop_icon_; }
    bool OnlyOk() const { return only_ok_; }
    bool WatchedWasEnabled() const { return watched_enabled_; }
    // The watched window's text (a form's caption) while the box was up.
    const std::string& WatchedText() const { return watched_text_; }

  private:
    std::string text_;
    std::string caption_;
    bool stop_icon_ = false;
    bool only_ok_ = false;
    bool found_ = false;
    bool watched_enabled_ = false;
    std::string watched_text_;
    std::thread thread_;
};

// The picture pane's reading of a file (ui::win::ReadPictureFile), counting in reads every file
// it read whole.
ui::win::PictureFileReader CountingReads(int& reads);

// A file held open, shared with nobody, by a second process (hold_file.exe, beside the test),
// as another program holds a photo it copies or shows: the system refuses us the file as it
// refuses any program. Holding() is false when the process could not take it.
class HeldByAnotherProcess {
  public:
    explicit HeldByAnotherProcess(const std::string& path);
    ~HeldByAnotherProcess();
    HeldByAnotherProcess(const HeldByAnotherProcess&) = delete;
    HeldByAnotherProcess& operator=(const HeldByAnotherProcess&) = delete;

    bool Holding() const { return holding_; }
    // Lets the file go and waits until the process has ended.
    void Release();

  private:
    HANDLE ready_ = nullptr;
    HANDLE release_ = nullptr;
    HANDLE process_ = nullptr;
    bool holding_ = false;
};

}  // namespace velmora::test
