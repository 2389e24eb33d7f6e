/*
 * Lets a message past the window message filter through the function looked up in user32; the
 * destructor frees that library.
 */
#include "ui/win/win32_message_filter.h"

namespace velmora::ui::win {

namespace {

constexpr DWORD kAdd = 1;  // MSGFLT_ADD
constexpr UINT kCopyGlobalData = 0x0049;

}  // namespace

Win32MessageFilter::~Win32MessageFilter() {
    ::FreeLibrary(library_);
}

void Win32MessageFilter::Allow(FilteredMessage message) {
    // Any value other than CopyGlobalData allows WM_DROPFILES.
    function_(message == FilteredMessage::CopyGlobalData ? kCopyGlobalData : WM_DROPFILES, kAdd);
}

}  // namespace velmora::ui::win
