#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "text/cp936.h"

namespace velmora::test {
namespace {

// The sort order rests on the table being Windows' own code page 936: for every character of
// the Basic Multilingual Plane, the bytes WideCharToMultiByte writes without a best-fit
// substitute, or none when it cannot write the character as itself.
TEST(Cp936Table, EveryCharacterAsWindowsWritesIt) {
    int wrong = 0;
    for (char32_t character = 1; character < 0x10000; ++character) {
        if (character >= 0xD800 && character < 0xE000) {
            continue;  // a surrogate is no character of its own
        }
        const auto unit = static_cast<wchar_t>(character);
        unsigned char bytes[4] = {};
        BOOL substituted = FALSE;
        const int length = ::WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, &unit, 1,
                                                 reinterpret_cast<char*>(bytes), sizeof bytes,
                                                 nullptr, &substituted);
        std::uint16_t expected = 0;
        if (length == 1 && !substituted) {
            expected = bytes[0];
        } else if (length == 2 && !substituted) {
            expected = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
        }
        if (text::Cp936Code(character) != expected && ++wrong <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(character) << ": table "
                          << text::Cp936Code(character) << ", Windows " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace velmora::test
