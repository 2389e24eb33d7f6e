/*
 * Builds the form as the program does at start, and gives tests the native handles of its window,
 * list and buttons. It also drives drops and header clicks. Each is posted, and the loop is pumped
 * so the form has handled it before the test reads anything.
 */
#include "velmora_window_fixture.h"

#include "form/error_box.h"
#include "ui/win/win32_button.h"
#include "ui/win/win32_form.h"
#include "ui/win/win32_list_view.h"
#include "win_test_support.h"

namespace velmora::test {

VelmoraWindowFixture::VelmoraWindowFixture() : platform_(::GetModuleHandleW(nullptr)) {
    // Exceptions the application reports go to the program's default error box, so a test sees the
    // box a user would.
    platform_.App().SetOnException(
        [this](const std::exception& error) { form::ShowDefaultError(platform_, error); });
    form::SortAscending = false;
    form_ = std::make_unique<form::TForm1>(platform_);
    form_->Window().Show();
}

HWND VelmoraWindowFixture::Window() {
    // The static casts rely on the Win32 platform having built the form's controls as these Win32
    // classes.
    return static_cast<ui::win::Win32Form&>(form_->Window()).Handle();
}

HWND VelmoraWindowFixture::List() {
    return static_cast<ui::win::Win32ListView*>(form_->lvPicList)->Handle();
}

HWND VelmoraWindowFixture::Button(const char* name) {
    return static_cast<ui::win::Win32Button&>(form_->Window().FindButton(name)).Handle();
}

void VelmoraWindowFixture::Drop(HWND target, const std::vector<std::string>& paths) {
    ::PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
    // The drop was only posted, so this pump is where the window handles it, through the loop as a
    // shell drop arrives.
    platform_.Win32App().ProcessMessages();
}

void VelmoraWindowFixture::ClickHeader(int column) {
    // The header click is posted too; the pump runs the sort before the test reads the column.
    PostHeaderClick(List(), column);
    platform_.Win32App().ProcessMessages();
}

}  // namespace velmora::test
