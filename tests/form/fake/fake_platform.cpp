#include "fake/fake_platform.h"

#include <algorithm>

namespace velmora::fake {

namespace {

// UTF-8: the length its lead byte announces; a stray continuation byte or a bad lead byte
// counts as one character.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

std::size_t Cp936Length(unsigned char lead) {
    return lead >= 0x81 && lead <= 0xFE ? 2 : 1;
}

}  // namespace

std::size_t FakePlatform::CharLength(const std::string& text, std::size_t pos) const {
    if (pos >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = code_page_ == CodePage::Cp936 ? Cp936Length(lead) : Utf8Length(lead);
    // A character cut by the end of the text ends with the text.
    return std::min(length, text.size() - pos);
}

bool FakePlatform::IsPathDelimiter(char c) const {
    return delimiters_.find(c) != std::string::npos;
}

}  // namespace velmora::fake
