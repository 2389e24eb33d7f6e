#!/usr/bin/python3
"""使用说明.txt as the release zips carry it (src/app/usage-zh.txt turned into code page 936 with
CRLF line ends, as scripts/release turns it) reads in Notepad without word wrap: every line fits
80 columns of a Chinese console font, where a character of two bytes in code page 936 takes two
columns and an ASCII character one, so a line's width is its length in bytes.

usage_note_test.py USAGE_NOTE
"""
import subprocess
import sys

COLUMNS = 80

note = sys.argv[1]
converted = subprocess.run(f"iconv -f UTF-8 -t CP936 '{note}' | sed 's/$/\\r/'", shell=True,
                           capture_output=True, check=True).stdout
failures = []
lines = converted.split(b"\n")
if lines[-1] != b"":
    failures.append("the last line has no line end")
for number, line in enumerate(lines[:-1], 1):
    if not line.endswith(b"\r"):
        failures.append(f"line {number} does not end in CRLF")
    text = line[:-1]
    if len(text) > COLUMNS:
        failures.append(f"line {number} takes {len(text)} columns: {text.decode('cp936')}")
    if text != text.rstrip() or b"\t" in text:
        failures.append(f"line {number} has a tab or trailing blanks")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
