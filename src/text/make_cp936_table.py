#!/usr/bin/env python3
"""Writes cp936_table.cpp: Windows' code page 936 (Simplified Chinese ANSI), the characters it
writes and their bytes, for sorting names as the program sorted them in that code page.

Windows' table is GBK, which Python's "gbk" codec knows, with three additions:
- the single byte 0x80 is the euro sign U+20AC, and the single byte 0xFF is U+F8F5;
- every two-byte cell that GBK leaves empty (2,149 of them) holds a private-use character,
  U+E000 upwards, given out first to the user-defined areas AAA1-AFFE, F8A1-FEFE and A140-A7A0,
  then to the remaining empty cells in the order of their bytes.
The test under Wine checks the result against WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS)
for every character of the Basic Multilingual Plane.

Standard library only. Run it from this folder after changing it: python3 make_cp936_table.py
"""
import sys

LEADS = range(0x81, 0xFF)
TRAILS = [t for t in range(0x40, 0xFF) if t != 0x7F]
SINGLE_BYTES = {0x80: 0x20AC, 0xFF: 0xF8F5}
PRIVATE_USE_START = 0xE000


def user_defined_area(cell):
    lead, trail = cell
    if 0xAA <= lead <= 0xAF and trail >= 0xA1:
        return 0
    if 0xF8 <= lead <= 0xFE and trail >= 0xA1:
        return 1
    if 0xA1 <= lead <= 0xA7 and trail <= 0xA0:
        return 2
    return 3


def cells():
    """Every two-byte cell, lead byte by lead byte, with the character it holds."""
    table = {}
    empty = []
    for lead in LEADS:
        for trail in TRAILS:
            try:
                table[(lead, trail)] = ord(bytes([lead, trail]).decode("gbk"))
            except UnicodeDecodeError:
                empty.append((lead, trail))
    for i, cell in enumerate(sorted(empty, key=lambda c: (user_defined_area(c), c))):
        table[cell] = PRIVATE_USE_START + i
    return table


def main(out_path):
    table = cells()
    written = sorted(table.values())
    if len(set(written)) != len(written) or any(0xD800 <= c < 0xE000 for c in written):
        sys.exit("a character stands in two cells, or a cell holds a surrogate")
    lines = [
        "// Written by make_cp936_table.py; change that script, not this file.",
        "#include \"text/cp936_table.h\"",
        "",
        "namespace velmora::text::cp936 {",
        "",
        "const SingleByte kSingleBytes[kSingleByteCount] = {",
    ]
    lines += ["    {0x%02X, 0x%04X}," % (b, c) for b, c in sorted(SINGLE_BYTES.items())]
    lines += [
        "};",
        "",
        "// Lead byte by lead byte, the characters of the trail bytes 0x40-0x7E and 0x80-0xFE.",
        "const char16_t kCells[kLeadCount][kTrailCount + 1] = {",
    ]
    for lead in LEADS:
        row = "".join("\\u%04X" % table[(lead, trail)] for trail in TRAILS)
        lines.append("    // 0x%02X" % lead)
        for start in range(0, len(row), 90):
            lines.append("    u\"%s\"" % row[start:start + 90])
        lines[-1] += ","
    lines += ["};", "", "}  // namespace velmora::text::cp936", ""]
    with open(out_path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "cp936_table.cpp")
