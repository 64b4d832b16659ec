#!/usr/bin/env python3
"""Writes the hand-made fixtures of tests/data that no writer of the program produces.

The library file fixtures start from defaults.zd1 (written by `housetool lib-defaults`, its face row 3 checked
byte by byte in the tests) and patch fields at offsets worked out from the record layout:
4-byte magic, 45 face rows of 89 bytes, 15 brace rows and 15 mud rows of 87 bytes, 5 floor rows of 96 bytes.
Texts are encoded with Python's own cp932 codec, independently of the program's converter.
Run from anywhere: python3 tests/data/make_fixtures.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

FACE, FACE_ROW = 4, 89
BRACE, MUD, YOUSO_ROW = 4 + 45 * 89, 4 + 45 * 89 + 15 * 87, 87
FLOOR, FLOOR_ROW = 4 + 45 * 89 + 30 * 87, 96


def field(text, width):
    b = text.encode("cp932") if isinstance(text, str) else text
    assert len(b) <= width, text
    return b + b"\0" * (width - len(b))


def patch(buf, offset, data):
    buf[offset:offset + len(data)] = data


def zd1_fixtures():
    with open(os.path.join(HERE, "defaults.zd1"), "rb") as f:
        defaults = f.read()
    assert len(defaults) == 7099

    # A file cut off inside the brace rows.
    with open(os.path.join(HERE, "short.zd1"), "wb") as f:
        f.write(defaults[:5000])

    t = bytearray(defaults)
    face42, face43, face44 = (FACE + r * FACE_ROW for r in (42, 43, 44))
    patch(t, face42 + 57, field("壁①Ⅰ", 32))
    patch(t, face43 + 57, field("㎡～ｶﾍﾞ", 32))
    patch(t, face44, b"B1  \0")                                    # blank-padded symbol
    patch(t, face44 + 5, b"            1960")                      # 1.96
    patch(t, face44 + 57, b"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")     # 32 bytes, no NUL
    brace9 = BRACE + 9 * YOUSO_ROW
    patch(t, brace9 + 55, field("その他①", 32))
    floor1, floor2, floor3 = (FLOOR + i * FLOOR_ROW for i in (1, 2, 3))
    patch(t, floor1, field("床Ⅰ㎡～", 32))
    patch(t, floor1 + 32, b"            1500")                     # 1.5
    patch(t, floor1 + 48, field("火打①", 32))
    patch(t, floor1 + 80, b"             750")                     # 0.75
    patch(t, floor2 + 48, b"abcdefghijklmnopqrstuvwxyz012345")     # 32 bytes: cut to 31 characters
    patch(t, floor3, field(b"", 32))                               # empty name
    with open(os.path.join(HERE, "texts.zd1"), "wb") as f:
        f.write(t)


if __name__ == "__main__":
    zd1_fixtures()
