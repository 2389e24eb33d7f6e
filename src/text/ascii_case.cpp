/*
 * String forms of the byte-wise ASCII case folds. Sizes are checked first, so std::equal never
 * reads past b, and a tail is compared against the last bytes of text.
 */
#include "text/ascii_case.h"

#include <algorithm>

namespace velmora::text {

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        c = LowerAscii(c);
    }
    return text;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view tail) {
    // The size test comes first, so the subtraction cannot wrap; an empty tail always matches.
    return text.size() >= tail.size() &&
           EqualIgnoringAsciiCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace velmora::text
