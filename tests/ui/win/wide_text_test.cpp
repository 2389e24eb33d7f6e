/*
 * Checks the Windows UTF-8 and UTF-16 conversions against tables of cases. The first table must
 * convert exactly in both directions, and it includes unpaired or reversed surrogates and an
 * embedded NUL. The second table holds bytes that are not valid UTF-8, and it is only widened, to
 * replacement characters. Each row carries a name that is printed instead of its raw contents.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/param_name.h"
#include "ui/win/wide_text.h"

namespace velmora::test {
namespace {

// One row fixes both directions at once: narrow must widen to wide, and wide must narrow back to
// narrow.
struct TextCase {
    std::string name;
    std::string narrow;
    std::wstring wide;
};

// gtest prints a parameter through PrintTo when a test fails, so only the row's name appears, not
// raw bytes or wide text.
void PrintTo(const TextCase& value, std::ostream* out) {
    *out << value.name;
}

class BothWays : public testing::TestWithParam<TextCase> {};

// Every text the system can hold goes to UTF-8 and back unchanged, a surrogate on its own
// included (a Windows name may hold one).
TEST_P(BothWays, NarrowAndWidenAgain) {
    EXPECT_EQ(ui::win::Narrow(GetParam().wide), GetParam().narrow);
    // Lengths carry through: EmbeddedNul passes only if neither direction stops at the NUL, as
    // both sides hold 3 characters.
    EXPECT_EQ(ui::win::Widen(GetParam().narrow), GetParam().wide);
}

// Each unpaired surrogate row expects one wide unit per three narrow bytes, so text that is not
// valid UTF-16 still comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, BothWays,
    testing::Values(TextCase{"Empty", "", L""}, TextCase{"Ascii", "C:\\a.jpg", L"C:\\a.jpg"},
                    TextCase{"Chinese", "照片.jpg", L"\u7167\u7247.jpg"},
                    TextCase{"Korean", "사진", L"\uC0AC\uC9C4"},
                    TextCase{"Accents", "Köln_São", L"K\u00F6ln_S\u00E3o"},
                    TextCase{"EmojiIsASurrogatePair", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
                    TextCase{"LoneHighSurrogate", "a\xED\xA0\xBD.jpg", L"a\xD83D.jpg"},
                    TextCase{"LoneLowSurrogate", "\xED\xB8\x80", L"\xDE00"},
                    TextCase{"PairTheWrongWayRound", "\xED\xB8\x80\xED\xA0\xBD", L"\xDE00\xD83D"},
                    TextCase{"EmbeddedNul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    RowName());

// Kept separate from TextCase because only widening is tested; narrowing the replacement
// characters could not give the original bytes back.
struct BadCase {
    std::string name;
    std::string narrow;
    std::wstring wide;
};

void PrintTo(const BadCase& value, std::ostream* out) {
    *out << value.name;
}

class NoUtf8 : public testing::TestWithParam<BadCase> {};

// A byte that starts no UTF-8 character reads as U+FFFD, one for each such byte.
TEST_P(NoUtf8, ReadsAsReplacementCharacters) {
    EXPECT_EQ(ui::win::Widen(GetParam().narrow), GetParam().wide);
}

// Worked counts: CutAtTheEnd and Overlong have 2 bytes and expect 2 replacement characters, and
// BeyondUnicode has 4 bytes and expects 4.
INSTANTIATE_TEST_SUITE_P(Bytes, NoUtf8,
                         testing::Values(BadCase{"Latin1", "caf\xE9.jpg", L"caf\xFFFD.jpg"},
                                         BadCase{"CutAtTheEnd", "\xE7\x85", L"\xFFFD\xFFFD"},
                                         BadCase{"Overlong", "\xC0\xAF", L"\xFFFD\xFFFD"},
                                         BadCase{"BeyondUnicode", "\xF4\x90\x80\x80",
                                                 L"\xFFFD\xFFFD\xFFFD\xFFFD"}),
                         RowName());

}  // namespace
}  // namespace velmora::test
