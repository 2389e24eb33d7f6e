#include "text/sort_order.h"

#include <algorithm>
#include <cstdint>

#include "text/ascii_case.h"
#include "text/cp936.h"
#include "text/utf8.h"

namespace velmora::text {

namespace {

constexpr std::int32_t kEnd = -1;
// Units above the 256 byte values: characters code page 936 cannot write, by code point, then
// bytes that are no UTF-8 character.
constexpr std::int32_t kOtherCharacters = 0x100;
constexpr std::int32_t kStrayBytes = kOtherCharacters + 0x110000;

// A byte of the code page with the ASCII letters folded to upper case.
std::int32_t Folded(unsigned byte) {
    return static_cast<unsigned char>(UpperAscii(static_cast<char>(byte)));
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads a text's units one at a time, from a character's start.
class Units {
  public:
    Units(const std::string& text, std::size_t pos) : text_(text), pos_(pos) {}

    std::int32_t Next() {
        if (pending_ != kEnd) {
            const std::int32_t unit = pending_;
            pending_ = kEnd;
            return unit;
        }
        if (pos_ >= text_.size()) {
            return kEnd;
        }
        const auto lead = static_cast<unsigned char>(text_[pos_]);
        if (lead < 0x80) {
            ++pos_;
            return Folded(lead);
        }
        char32_t character = 0;
        const std::size_t length = DecodeUtf8(text_, pos_, character);
        if (length == 0) {
            ++pos_;
            return kStrayBytes + lead;
        }
        pos_ += length;
        const std::uint16_t code = Cp936Code(character);
        if (code == 0) {
            return kOtherCharacters + static_cast<std::int32_t>(character);
        }
        if (code <= 0xFF) {
            return Folded(code);
        }
        pending_ = Folded(code & 0xFFu);
        return code >> 8;
    }

  private:
    const std::string& text_;
    std::size_t pos_;
    std::int32_t pending_ = kEnd;  // the second byte of a two-byte character
};

}  // namespace

int CompareText(const std::string& a, const std::string& b) {
    // The bytes both texts start with give both the same units: the reading starts at the last
    // character start they share. A byte that is no continuation byte always starts a unit; the
    // first differing byte does when neither text has a continuation byte there, for otherwise
    // a character begun before it may end differently in the two texts.
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t pos = 0;
    while (pos < common && a[pos] == b[pos]) {
        ++pos;
    }
    const bool inside = (pos < a.size() && IsContinuation(static_cast<unsigned char>(a[pos]))) ||
                        (pos < b.size() && IsContinuation(static_cast<unsigned char>(b[pos])));
    if (inside) {
        while (pos > 0 && IsContinuation(static_cast<unsigned char>(a[--pos]))) {
        }
    }
    Units first(a, pos);
    Units second(b, pos);
    for (;;) {
        const std::int32_t x = first.Next();
        const std::int32_t y = second.Next();
        if (x != y) {
            return x < y ? -1 : 1;
        }
        if (x == kEnd) {
            return 0;
        }
    }
}

}  // namespace velmora::text
