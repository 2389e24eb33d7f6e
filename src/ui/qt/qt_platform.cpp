#include "ui/qt/qt_platform.h"

namespace ui::qt {

std::size_t QtPlatform::CharLength(const std::string& text, std::size_t pos) const {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (pos + length > text.size()) {
        return 1;
    }
    // A lead byte without its continuation bytes is a character of its own (a name that is not
    // valid UTF-8 keeps every byte).
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

}  // namespace ui::qt
