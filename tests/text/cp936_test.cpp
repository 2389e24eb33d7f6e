/*
 * Checks text::Cp936Code against sample characters, one test per row, named by the row so a
 * failure shows which case broke. Code 0 means the character has no code in the table. A
 * single-byte code is its byte, and a double-byte code is the lead byte followed by the trail
 * byte, as in 0xB0A1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "support/param_name.h"
#include "text/cp936.h"

namespace velmora::test {
namespace {

struct CodeCase {
    const char* name;
    char32_t character;
    std::uint16_t code;
};

// Lets gtest print a failing parameter by its row name instead of its raw bytes.
void PrintTo(const CodeCase& value, std::ostream* out) {
    *out << value.name;
}

class Cp936Table : public testing::TestWithParam<CodeCase> {};

// Samples from each part of the code page; the test under Wine compares every character with
// Windows' own conversion.
TEST_P(Cp936Table, BytesOfTheCharacter) {
    EXPECT_EQ(text::Cp936Code(GetParam().character), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp936Table,
    testing::Values(
        CodeCase{"Ascii", U'A', 0x41}, CodeCase{"EuroSignSingleByte80", U'€', 0x80},
        CodeCase{"PrivateUseSingleByteFF", 0xF8F5, 0xFF},
        CodeCase{"FirstGb2312Character", U'啊', 0xB0A1}, CodeCase{"PinyinOrder", U'北', 0xB1B1},
        CodeCase{"GbkExtensionFirstCell", U'丂', 0x8140},
        CodeCase{"TrailByteLikeBackslash", U'乗', 0x815C}, CodeCase{"LastCell", 0xE4C5, 0xFEFE},
        CodeCase{"UserDefinedAreaStart", 0xE000, 0xAAA1}, CodeCase{"AccentInPinyin", U'é', 0xA8A6},
        CodeCase{"AccentNotInTheCodePage", U'ö', 0}, CodeCase{"Korean", U'사', 0},
        CodeCase{"Emoji", U'😀', 0}, CodeCase{"MicroSignOnlyByBestFit", 0x00B5, 0},
        CodeCase{"Surrogate", 0xD800, 0}, CodeCase{"BeyondUnicode", 0x110000, 0}),
    RowName());

}  // namespace
}  // namespace velmora::test
