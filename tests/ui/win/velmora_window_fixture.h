#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/UnitMain.h"
#include "support/temp_dir.h"
#include "ui/win/win32_platform.h"

namespace velmora::test {

// The program's own window logic on the Windows front end, started as the program starts it
// (the default error handler installed, SortAscending false) but driven from the test, with a
// fresh temporary folder.
class VelmoraWindowFixture : public testing::Test {
  protected:
    VelmoraWindowFixture();

    HWND Window();
    HWND List();
    HWND Button(const char* name);
    // Presses a button as the user does; a dialog it opens is answered by another thread.
    void Press(const char* name) { ::SendMessageW(Button(name), BM_CLICK, 0, 0); }
    // Drops the paths on a window as the shell does, and lets the window take them.
    void Drop(HWND target, const std::vector<std::string>& paths);
    // Clicks the header of a column, and lets the window sort.
    void ClickHeader(int column);

    TempDir dir_;
    ui::win::Win32Platform platform_;
    std::unique_ptr<form::TForm1> form_;
};

}  // namespace velmora::test
