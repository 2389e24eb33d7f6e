#pragma once

#include <string>

namespace velmora::text {

// The order of the list's texts when a column is sorted, the same in both programs.
//
// A text is read as a sequence of units, compared one by one as unsigned numbers; the first
// unit that differs decides, and a text that is the beginning of the other sorts first:
// - a character that Windows' code page 936 can write gives its one or two bytes there, each
//   byte in a-z taken as A-Z (so texts that code page can write sort as their code page 936
//   bytes with the ASCII letters folded: Chinese in pinyin order for the common characters);
// - any other character (Korean, emoji, most accented letters, a UTF-16 surrogate written on
//   its own) gives one unit above every byte, in the order of its code point;
// - a byte that does not belong to a UTF-8 character (a Linux name in another encoding) gives
//   one unit above all of those, in the order of its value.
// Negative, zero or positive as a sorts before, with or after b.
int CompareText(const std::string& a, const std::string& b);

}  // namespace velmora::text
