#include "ui/win/win32_drop.h"

#include <vector>

namespace ui::win {

unsigned Win32Drop::Count() {
    return ::DragQueryFileA(drop_, 0xFFFFFFFF, nullptr, 0);
}

std::string Win32Drop::Name(unsigned index, unsigned buffer_size) {
    if (buffer_size == 0) {
        return std::string();
    }
    std::vector<char> buffer(buffer_size, '\0');
    ::DragQueryFileA(drop_, index, buffer.data(), buffer_size);
    buffer.back() = '\0';
    return std::string(buffer.data());
}

void Win32Drop::Finish() {
    if (!finished_) {
        finished_ = true;
        ::DragFinish(drop_);
    }
}

}  // namespace ui::win
