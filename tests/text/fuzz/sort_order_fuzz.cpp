// Fuzzes the list's sort order over any bytes (Linux names need not be UTF-8) and the UTF-8
// reading under it. The input is cut into three texts at its 0x00 bytes. The order must be one
// a sort can use: every text equal to itself, a and b in opposite orders, the order unchanged
// by a shared ASCII start (which moves where the comparison's shared-prefix shortcut begins),
// and transitive. The decoder must stay inside the text and make progress.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/sort_order.h"
#include "text/utf8.h"

namespace {

using velmora::text::CompareText;
using velmora::text::DecodeUtf8;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckDecoding(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t character = 0;
        const std::size_t length = DecodeUtf8(text, pos, character);
        Require(length <= 4 && length <= text.size() - pos);
        Require(length == 0 || character <= 0x10FFFF);
        pos += length == 0 ? 1 : length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string parts[3];
    std::size_t part = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && part < 2) {
            ++part;
        } else {
            parts[part] += static_cast<char>(data[i]);
        }
    }
    const std::string& a = parts[0];
    const std::string& b = parts[1];
    const std::string& c = parts[2];
    CheckDecoding(a);

    Require(CompareText(a, a) == 0);
    const int ab = Sign(CompareText(a, b));
    Require(ab == -Sign(CompareText(b, a)));
    Require(ab == Sign(CompareText("IMG_" + a, "IMG_" + b)));
    const int bc = Sign(CompareText(b, c));
    if (ab == bc && ab != 0) {
        Require(Sign(CompareText(a, c)) == ab);
    }
    return 0;
}
