#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "form/form1_layout.h"
#include "ui/win/win32_form.h"
#include "ui/win/win32_platform.h"

namespace velmora::test {

// The Windows platform of the test process and the main window built from Form1's layout by
// it, shown. No window logic is attached: the tests set the handlers they need.
class Win32FormTest : public testing::Test {
  protected:
    Win32FormTest()
        : platform_(::GetModuleHandleW(nullptr)),
          form_(static_cast<ui::win::Win32Form*>(App().CreateForm(form::Form1Layout()).release())) {
        form_->Show();
    }

    ui::win::Win32Application& App() { return platform_.Win32App(); }
    ui::win::Win32Form& Form() { return *form_; }
    HWND Window() { return form_->Handle(); }
    HWND Control(const char* name);
    ui::win::Win32ListView& List() {
        return static_cast<ui::win::Win32ListView&>(form_->FindListView("lvPicList"));
    }
    ui::win::Win32Label& Label() {
        return static_cast<ui::win::Win32Label&>(form_->FindLabel("lblURL"));
    }

    ui::win::Win32Platform platform_;
    std::unique_ptr<ui::win::Win32Form> form_;
};

}  // namespace velmora::test
