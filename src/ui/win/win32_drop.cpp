/*
 * Reads a shell drop handle's file names as UTF-8 and releases the handle at most once through
 * Finish. Finished lets Dispatch know whether it still has to release it.
 */
#include "ui/win/win32_drop.h"

#include <vector>

#include "ui/win/wide_text.h"

namespace velmora::ui::win {

unsigned Win32Drop::Count() {
    // An index of 0xFFFFFFFF asks for the number of files rather than a name.
    return ::DragQueryFileW(drop_, 0xFFFFFFFF, nullptr, 0);
}

std::string Win32Drop::Path(unsigned index) {
    // Asked for its length first, the name is read whole.
    const UINT length = ::DragQueryFileW(drop_, index, nullptr, 0);
    std::vector<wchar_t> buffer(std::size_t{length} + 1, L'\0');
    const UINT got = ::DragQueryFileW(drop_, index, buffer.data(), length + 1);
    return Narrow(buffer.data(), got <= length ? got : length);
}

void Win32Drop::Finish() {
    if (!finished_) {
        finished_ = true;
        ::DragFinish(drop_);
    }
}

}  // namespace velmora::ui::win
