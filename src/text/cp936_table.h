#pragma once

// Windows' code page 936 (Simplified Chinese ANSI), written by make_cp936_table.py: what each
// byte sequence of the code page stands for. Cp936Code (cp936.h) answers from it.

namespace velmora::text::cp936 {

constexpr int kLeadCount = 126;   // lead bytes 0x81-0xFE
constexpr int kTrailCount = 190;  // trail bytes 0x40-0x7E and 0x80-0xFE

// A single byte besides the ASCII bytes 0x00-0x7F, which stand for themselves.
struct SingleByte {
    unsigned char byte;
    char16_t character;
};

constexpr int kSingleByteCount = 2;
extern const SingleByte kSingleBytes[kSingleByteCount];
// The character of every two-byte cell: kCells[lead - 0x81][trail index], the trail index
// counting the trail bytes in order (0x40 is 0, 0x80 is 63).
extern const char16_t kCells[kLeadCount][kTrailCount + 1];

}  // namespace velmora::text::cp936
