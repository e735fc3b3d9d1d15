#!/usr/bin/env python3
"""Writes codepage_reference.txt: what each byte of each single-byte Windows
code page reads as, by Python's codecs, an implementation independent of
iconv and of Windows. One line a code page: its number, then for each byte
0x00 to 0xFF the character's code point in hexadecimal, or "-" where the
codec leaves the byte undefined.

Run it again (python3 make_codepage_reference.py) only to add a code page.
"""
import pathlib

CODE_PAGES = [1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874]


def character(code_page, byte):
    try:
        text = bytes([byte]).decode(f"cp{code_page}")
    except UnicodeDecodeError:
        return "-"
    assert len(text) == 1
    return f"{ord(text):04X}"


lines = ["# Made by make_codepage_reference.py from Python's codecs; do not edit."]
for page in CODE_PAGES:
    lines.append(" ".join([str(page)] + [character(page, b) for b in range(256)]))
path = pathlib.Path(__file__).with_name("codepage_reference.txt")
path.write_text("\n".join(lines) + "\n", encoding="ascii")
