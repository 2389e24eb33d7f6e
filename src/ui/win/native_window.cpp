#include "ui/win/native_window.h"

#include <vector>

namespace ui::win {

std::string NativeWindow::Text() const {
    const int length = ::GetWindowTextLengthA(window_);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int got = ::GetWindowTextA(window_, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

}  // namespace ui::win
