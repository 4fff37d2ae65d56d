#!/usr/bin/env python3
"""font_characters.py: the characters the game can draw, as a unicodes file for pyftsubset.

Usage: font_characters.py OUT FILE...

Every printable ASCII character, and every other character that the given sources or assets
hold, written out or as a \\u or \\U escape. The web build keeps only these in its fonts.
"""
import re
import sys

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters(text):
    found = {ord(c) for c in text if ord(c) > 0x7E}
    for short, long in ESCAPE.findall(text):
        found.add(int(short or long, 16))
    return found


def main(out, paths):
    codes = set(range(0x20, 0x7F))
    for path in paths:
        with open(path, encoding="utf-8") as f:
            codes |= characters(f.read())
    codes = sorted(c for c in codes if c >= 0x20 and not 0xD800 <= c <= 0xDFFF)
    text = "".join("U+%04X\n" % c for c in codes)
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return  # unchanged: the fonts need not be cut again
    except FileNotFoundError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
