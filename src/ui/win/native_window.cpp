#include "ui/win/native_window.h"

#include <vector>

namespace velmora::ui::win {

// Sizes the buffer from the reported length plus one for the terminator, and narrows only the
// count GetWindowTextW actually wrote; a failed read gives an empty string.
std::string NativeWindow::Text() const {
    const int length = ::GetWindowTextLengthW(window_);
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = ::GetWindowTextW(window_, buffer.data(), length + 1);
    return Narrow(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

}  // namespace velmora::ui::win
