#include <gtest/gtest.h>

#include <string>

#include "support/param_name.h"
#include "text/utf16.h"

namespace velmora::test {
namespace {

struct TextCase {
    std::string name;
    std::string narrow;
    std::u16string wide;
    // Whether the UTF-16 text comes back as the UTF-8 one; not where a byte of the UTF-8 text
    // starts no character and reads as U+FFFD.
    bool both_ways;
};

void PrintTo(const TextCase& value, std::ostream* out) {
    *out << value.name;
}

class Utf16Table : public testing::TestWithParam<TextCase> {};

// Every text the system can hold goes to UTF-8 and back unchanged, a surrogate on its own
// included (a Windows name may hold one); a byte that starts no UTF-8 character reads as U+FFFD,
// one for each such byte.
TEST_P(Utf16Table, Converted) {
    EXPECT_EQ(text::Utf16(GetParam().narrow), GetParam().wide);
    if (GetParam().both_ways) {
        EXPECT_EQ(text::Utf8(GetParam().wide), GetParam().narrow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16Table,
    testing::Values(
        TextCase{"Empty", "", u"", true}, TextCase{"Ascii", "C:\\a.jpg", u"C:\\a.jpg", true},
        TextCase{"Chinese", "照片.jpg", u"\u7167\u7247.jpg", true},
        TextCase{"Korean", "사진", u"\uC0AC\uC9C4", true},
        TextCase{"Accents", "Köln_São", u"K\u00F6ln_S\u00E3o", true},
        TextCase{"EmojiIsASurrogatePair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", true},
        TextCase{"LoneHighSurrogate", "a\xED\xA0\xBD.jpg", u"a\xD83D.jpg", true},
        TextCase{"LoneLowSurrogate", "\xED\xB8\x80", u"\xDE00", true},
        TextCase{"PairTheWrongWayRound", "\xED\xB8\x80\xED\xA0\xBD", u"\xDE00\xD83D", true},
        TextCase{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
        TextCase{"Latin1", "caf\xE9.jpg", u"caf\xFFFD.jpg", false},
        TextCase{"CutAtTheEnd", "\xE7\x85", u"\xFFFD\xFFFD", false},
        TextCase{"Overlong", "\xC0\xAF", u"\xFFFD\xFFFD", false},
        TextCase{"BeyondUnicode", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD", false}),
    RowName());

}  // namespace
}  // namespace velmora::test
