#!/usr/bin/env python3
"""Writes the hand-made fixtures of tests/data that no writer of the program produces.

Previous-format houses (.kz3) are written field by field from the record layout: fixed-width ASCII numbers
("%5i", thousandths in "%8li", tenths in "%4i", "%7.3f", ...) and cp932 texts of half the current widths, the
settings section ending after row 113. The library rows they carry are taken from defaults.zd1.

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


# ---- previous-format houses


def i5(*values):
    return b"".join(b"%5d" % v for v in values)


def k8(v):
    return b"%8d" % int(v * 1000 + 0.5)


def b4(v):
    return b"%4d" % int(v * 10 + 0.5)


def r7(v, fmt=b"%7.3f"):
    out = fmt % v
    assert len(out) == 7, out
    return out


def a(text, n, after=b""):
    """A text of n bytes: cp932, a NUL when shorter, and bytes behind the NUL that carry no meaning."""
    b = text.encode("cp932") if isinstance(text, str) else text
    assert len(b) <= n, text
    if len(b) < n:
        b += b"\0" + after
    b = b[:n]
    return b + b"\0" * (n - len(b))


def n6(v):
    return b"%5d\0" % v


def i5k(*values):
    return i5(*values) + b"\0"


def k17(v):
    return b"%16d\0" % int(v * 1000 + 0.5)


def k16(v):
    return b"%16d" % int(v * 1000 + 0.5)


def f5(v):
    out = b"%5.0f" % v
    assert len(out) == 5
    return out


KINDS = ["hashira", "kabe", "hari", "yagiri", "yukaRect", "yukaTri", "yukashiyouRect", "yukashiyouTri", "moji",
         "kiso", "sen", "senbun"]
COUNT_ORDER = ["hashira", "kabe", "hari", "yagiri", "yukaRect", "yukashiyouRect", "yukaTri", "yukashiyouTri",
               "moji", "kiso", "sen", "senbun"]


def library_rows():
    """Mud rows 0-5, brace rows 0-12 and face rows 0-43 in the previous layout, from the defaults library file."""
    with open(os.path.join(HERE, "defaults.zd1"), "rb") as f:
        z = f.read()

    def row(offset, has_hyouji):
        sym = z[offset:offset + 5].split(b"\0")[0]
        vals = [int(z[offset + 5 + 16 * k:offset + 21 + 16 * k]) / 1000 for k in range(3)]
        flag = int(z[offset + 53:offset + 55])
        hy = int(z[offset + 55:offset + 57]) if has_hyouji else None
        name_at = offset + (57 if has_hyouji else 55)
        name = z[name_at:name_at + 32].split(b"\0")[0]
        return sym, vals, flag, hy, name

    out = b""
    for r in range(6):
        sym, v, flag, hy, name = row(MUD + r * YOUSO_ROW, False)
        if r == 2:
            sym = b"T1  "  # blank-padded symbol
        out += a(sym, 5) + k8(v[0]) + k8(v[1]) + b4(v[2]) + a(name, 33)
    for r in range(13):
        sym, v, flag, hy, name = row(BRACE + r * YOUSO_ROW, False)
        out += a(sym, 5) + k8(v[0]) + k8(v[1]) + b4(v[2]) + b"%2d" % flag + a(name, 33)
    for r in range(44):
        sym, v, flag, hy, name = row(FACE + r * FACE_ROW, True)
        if r == 43:
            name = b"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"  # all 33 bytes, no NUL
        out += a(sym, 5) + k8(v[0]) + k8(v[1]) + b4(v[2]) + b"%2d" % flag + b"%2d" % hy + a(name, 33)
    assert len(out) == 3856
    return out


def record_line(kind, r):
    if kind == "hashira":
        return i5(r["yobi"], r["x"], r["y"], r["shurui"], r["kanamono"], r["desumi"], r["zaishu"],
                  r["danmenX"] + 16 * r["danmenY"], r["rekka"])
    if kind == "kabe":
        return (i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["shurui"], r["tairyokunashi"], r["ishou"]) +
                r7(r["sodeHidari"]) + r7(r["sodeMigi"]) +
                i5(r["naigai"], r["sayuu"], r["suji"], r["tanbu"], r["tasuki"], r["tsuchi"], r["menzai1"],
                   r["menzai2"], r["luDoubuchi"], r["rdDoubuchi"]) +
                b"".join(r7(r[k]) for k in ("takasa", "sujiTakasa", "tsuchiTakasa", "luTakasa", "rdTakasa")) +
                i5(r["rekka"]))
    if kind == "hari":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["zokusei1"], r["zokusei2"]) + \
            r7(r["suuchi1"]) + r7(r["suuchi2"])
    if kind == "yagiri":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["omosa"], r["katachi"]) + \
            b"".join(r7(r[k], b"%7.2f") for k in ("omosaValue", "koubai", "takasa"))
    if kind == "yukaRect":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["shiyou"], r["gaishu"]) + r7(r["kaju"])
    if kind == "yukaTri":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["x3"], r["y3"], r["shiyou"], r["gaishu"]) + \
            r7(r["kaju"])
    if kind == "yukashiyouRect":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["shiyouHiuchi"])
    if kind == "yukashiyouTri":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["x3"], r["y3"], r["shiyouHiuchi"])
    if kind == "moji":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"]) + a(r["name"], 40)
    if kind == "kiso":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"], r["shurui"])
    if kind == "sen":
        return i5(r["yobi"], r["x1"], r["y1"], r["x2"], r["y2"]) + \
            b"".join(r7(r[k], b"%-7.3f") for k in ("ox1", "oy1", "ox2", "oy2")) + \
            i5(r["shurui"]) + b"%8d" % r["color"]
    if kind == "senbun":
        return i5(r["x1"], r["y1"], r["x2"], r["y2"], r["zokusei"])
    raise ValueError(kind)


# The settings of an untitled house, field by field; a fixture overrides what it tests.
BASE_SETTINGS = {
    "curPlan": 0, "shindanHouSub": 0, "shindanHou": 1, "hitsuyouHou": 2, "banHou": 0, "houhou": 0, "qeHou": 0,
    "yobiSettei": 0,
    "texts81": {}, "shinseishaTel": "", "yobiText3": "", "yobiText6": "",
    "yobiNen": ["", "", "", ""], "yobiText7": ["", "", "", ""], "yobiText8": ["", "", "", ""],
    "yobiInt1": 0, "yobiInt2": 0, "yobiInt3": 0, "yobiInt4": 0, "yobiInt5": [0, 0, 0, 0], "zouchiku": [0, 0, 0, 0],
    "kongouKouzou": 0, "snowDepth": 0.0, "z": 1.0, "kaisuu": [0, 0, 0], "yobiPlan": [0, 0, 0],
    "juuryouKubun": [0, 0, 0], "juuryouKubunSeimitsu": [0, 0, 0], "kenchikuMenseki": [0.0] * 3,
    "yukaMenseki1": [0.0] * 3, "yukaMenseki2": [0.0] * 3, "yukaMenseki3": [0.0] * 3, "nobeMenseki": [0.0] * 3,
    "jiban": 1, "jibanNanjaku": 0, "kisoKeishiki": 0, "kiretsu": 0, "ashigatame": 0, "yobiInt678": [0, 0, 0],
    "kisoKobetsu": 0, "row42": [0, 0, 0, 0], "yaneRekka": 0, "row47": [0, 0], "gaihekiRekka": 0, "roshutsu": 0,
    "barukoni": 0, "barukoniRekka": 0, "yobiInt9": 0, "barukoniHaisui": 0, "naihekiRekka": 0, "yokushitsu": 0,
    "yokushitsuRekka": 0, "row66": [0, 0], "row67": [0, 0], "yobiInt10": 0,
    "kaidaka": [[3.0, 2.8, 2.8]] * 3, "tanijuuryouKubun": [[0] * 5] * 3,
    "floorUser": [("その他%s" % d, 0.0, "その他%s" % d, 0.0) for d in "１２３４５"],
    "row72to90": [0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0],
    "yukaUnitWeight": [[600, 600, 600], [600, 600, 600], [700, 950, 1500], [700, 950, 1500]],
    "gaihekiUnitWeight": [600, 1000, 0], "naihekiUnitWeight": [350, 950, 0],
    "teiHyouji": 0, "youtoJiyuu": 0, "youtoJiyuuText": "", "yobiSettei2": 1, "kaberyouMensekiMode": 0,
    "kaberyouMenseki": [[[0.0] * 5] * 3] * 3, "yobiSettei3": 0, "rekkaPercent": 100, "yousoNashiZero": 0,
    "reductionBlend": 0, "tanpekiJogai": 1, "toorishinNumbering": 0, "hashiraCombineMode": 0,
}

# Rows of the previous format that hold a text of 81 bytes, by the name of their variable.
TEXT81_ROWS = {3: "shozaichi", 4: "shinseisha", 6: "yobiText1", 7: "yobiText2", 9: "yobiText4", 10: "yobiText5",
               37: "kisoMemo", 38: "hibiKasho", 40: "yobiText9", 43: "yaneShiage1", 45: "yaneRekkaBasho",
               46: "yaneRekkaJoukyou", 48: "gaihekiShitaji1", 49: "gaihekiShiage1", 51: "gaihekiRekkaBasho",
               52: "gaihekiRekkaJoukyou", 55: "yobiText10", 59: "yobiText12", 60: "yobiText11",
               62: "naihekiRekkaBasho", 64: "yobiText13"}


def settings(house, s):
    t81 = lambda row: a(s["texts81"].get(TEXT81_ROWS[row], ""), 81, s.get("garbage", b""))
    out = b"[kihon]\0"
    out += i5k(s["curPlan"], s["shindanHouSub"], s["shindanHou"], s["hitsuyouHou"], s["banHou"], s["houhou"],
               s["qeHou"], s["yobiSettei"])
    out += t81(3) + t81(4) + a(s["shinseishaTel"], 17) + t81(6) + t81(7) + a(s["yobiText3"], 17) + t81(9) + t81(10)
    out += n6(s["yobiInt4"]) + n6(s["yobiInt1"]) + a(s["yobiText6"], 33) + n6(s["yobiInt2"]) + n6(s["yobiInt3"])
    for key in ("yobiNen", "yobiText7", "yobiText8"):
        out += b"".join(a(x, 11) for x in s[key])
    out += b"".join(n6(x) for x in s["yobiInt5"]) + b"".join(n6(x) for x in s["zouchiku"])
    out += n6(s["kongouKouzou"]) + k17(s["snowDepth"]) + k17(s["z"])
    for key in ("kaisuu", "yobiPlan", "juuryouKubun", "juuryouKubunSeimitsu"):
        out += b"".join(n6(x) for x in s[key])
    for key in ("kenchikuMenseki", "yukaMenseki1", "yukaMenseki2", "yukaMenseki3", "nobeMenseki"):
        out += b"".join(k17(x) for x in s[key])
    out += n6(s["jiban"] + 8 * s["jibanNanjaku"]) + n6(s["kisoKeishiki"]) + n6(s["kiretsu"]) + n6(s["ashigatame"])
    out += t81(37) + t81(38) + i5k(*s["yobiInt678"]) + t81(40) + n6(s["kisoKobetsu"]) + i5k(*s["row42"])
    out += t81(43) + n6(s["yaneRekka"]) + t81(45) + t81(46) + i5k(*s["row47"]) + t81(48) + t81(49)
    out += n6(s["gaihekiRekka"]) + t81(51) + t81(52) + n6(s["roshutsu"]) + n6(s["barukoni"]) + t81(55)
    out += n6(s["barukoniRekka"]) + n6(s["yobiInt9"]) + n6(s["barukoniHaisui"]) + t81(59) + t81(60)
    out += n6(s["naihekiRekka"]) + t81(62) + n6(s["yokushitsu"]) + t81(64) + n6(s["yokushitsuRekka"])
    out += i5k(*s["row66"]) + i5k(*s["row67"]) + n6(s["yobiInt10"])
    out += b"".join(k17(x) for p in s["kaidaka"] for x in p)
    out += b"".join(n6(x) for p in s["tanijuuryouKubun"] for x in p)
    out += b"".join(a(n1, 32) + k16(v1) + a(n2, 32) + k16(v2) for n1, v1, n2, v2 in s["floorUser"])
    out += b"".join(n6(x) for x in s["row72to90"])
    for r in records_of(house, "kabe"):
        out += i5(r["omosa"]) + r7(r["omosaValue"])
    for kind in ("yukaRect", "yukaTri"):
        for r in records_of(house, kind):
            out += i5(r["omosa"]) + r7(r["omosaValue"]) + r7(r["koubai"])
    for row in s["yukaUnitWeight"]:
        out += b"".join(f5(x) for x in row)
    out += b"".join(f5(x) for x in s["gaihekiUnitWeight"]) + b"".join(f5(x) for x in s["naihekiUnitWeight"])
    for kind in ("yukaRect", "yukaTri"):
        for r in records_of(house, kind):
            out += r7(r["tsuika"])
    out += i5k(s["teiHyouji"], s["youtoJiyuu"]) + a(s["youtoJiyuuText"], 81)
    out += n6(s["yobiSettei2"]) + n6(s["kaberyouMensekiMode"])
    out += b"".join(k17(x) for p in s["kaberyouMenseki"] for f in p for x in f)
    for key in ("yobiSettei3", "rekkaPercent", "yousoNashiZero", "reductionBlend", "tanpekiJogai",
                "toorishinNumbering", "hashiraCombineMode"):
        out += n6(s[key])
    return out


def records_of(house, kind):
    """The records of one kind in file order: plan 0..2, floor 0..2, index."""
    return [r for p in range(3) for f in range(3) for r in house.get((kind, p, f), [])]


def kz3(house, overrides):
    s = dict(BASE_SETTINGS)
    s.update(overrides)
    out = b"zka\0" + library_rows()
    out += b"".join(k8(i * 0.91) for i in range(200)) * 2 + i5(*([0] * 200)) * 2 + k8(0.91)
    for p in range(3):
        for f in range(3):
            out += i5(*(len(house.get((kind, p, f), [])) for kind in COUNT_ORDER))
    for kind in KINDS:
        for r in records_of(house, kind):
            out += record_line(kind, r)
    return out + settings(house, s)


WALL = {"yobi": 0, "x1": 2, "y1": 3, "x2": 6, "y2": 3, "shurui": 1, "tairyokunashi": 0, "ishou": 2,
        "sodeHidari": 0.455, "sodeMigi": 0.0, "naigai": 1, "sayuu": 0, "suji": 4, "tanbu": 3, "tasuki": 1,
        "tsuchi": 2, "menzai1": 3, "menzai2": 41, "luDoubuchi": 0, "rdDoubuchi": 1, "takasa": 0.0,
        "sujiTakasa": 2.7, "tsuchiTakasa": 0.0, "luTakasa": 1.2, "rdTakasa": 0.9, "rekka": 2,
        "omosa": 2, "omosaValue": 1.25}

ONE_OF_EACH = {
    ("hashira", 0, 0): [{"yobi": 0, "x": 2, "y": 3, "shurui": 2, "kanamono": 1, "desumi": 0, "zaishu": 1,
                         "danmenX": 2, "danmenY": 3, "rekka": 2}],
    ("kabe", 0, 1): [WALL],
    ("hari", 1, 0): [{"yobi": 0, "x1": 1, "y1": 1, "x2": 1, "y2": 5, "zokusei1": 3, "zokusei2": 4,
                      "suuchi1": 0.24, "suuchi2": -1.5}],
    ("yagiri", 0, 1): [{"yobi": 0, "x1": 2, "y1": 3, "x2": 6, "y2": 3, "omosa": 2, "katachi": 1,
                        "omosaValue": 0.0, "koubai": 5.0, "takasa": 1.25}],
    ("yukaRect", 0, 0): [{"yobi": 0, "x1": 0, "y1": 0, "x2": 8, "y2": 6, "shiyou": 4, "gaishu": 0, "kaju": 0.0,
                          "omosa": 2, "omosaValue": 0.0, "koubai": 0.5, "tsuika": 12.5}],
    ("yukaTri", 2, 2): [{"yobi": 0, "x1": 0, "y1": 0, "x2": 4, "y2": 0, "x3": 0, "y3": 3, "shiyou": 1,
                         "gaishu": 1, "kaju": 600.0, "omosa": 0, "omosaValue": 850.0, "koubai": 0.0,
                         "tsuika": 0.125}],
    ("yukashiyouRect", 0, 1): [{"yobi": 0, "x1": 0, "y1": 0, "x2": 8, "y2": 6, "shiyouHiuchi": 4 * 32 + 18}],
    ("yukashiyouTri", 1, 1): [{"yobi": 0, "x1": 0, "y1": 0, "x2": 4, "y2": 0, "x3": 0, "y3": 3,
                               "shiyouHiuchi": 12 * 32 + 21}],
    ("moji", 1, 1): [{"yobi": 0, "x1": 3, "y1": 3, "x2": 3, "y2": 3, "name": "和室① 6帖"}],
    ("kiso", 0, 0): [{"yobi": 0, "x1": 0, "y1": 0, "x2": 8, "y2": 0, "shurui": 2}],
    ("sen", 2, 0): [{"yobi": 0, "x1": 1, "y1": 2, "x2": 5, "y2": 2, "ox1": 0.125, "oy1": -0.25, "ox2": 0.0,
                     "oy2": 1.5, "shurui": 2, "color": 255}],
    ("senbun", 0, 2): [{"x1": 1, "y1": 1, "x2": 7, "y2": 1, "zokusei": 3}],
}

ONE_OF_EACH_SETTINGS = {
    "curPlan": 1, "shindanHouSub": 1, "shindanHou": 2, "z": 0.9, "kaisuu": [1, 2, 0], "jiban": 2, "jibanNanjaku": 1,
    "texts81": {"shozaichi": "東京都千代田区①丁目Ⅰ番 ㎡～", "yaneShiage1": "x" * 81},
    "garbage": b"LEFTOVER",
    "shinseishaTel": "03-1234-5678", "yobiNen": ["3H12", "", "", "1234567890A"],
    "floorUser": [("床Ⅰ㎡", 1.25, "火打①", 0.3), ("", 0.0, "その他２", 0.0)] +
                 [("その他%s" % d, 0.0, "その他%s" % d, 0.0) for d in "３４５"],
    "row72to90": [0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0],  # setsugouRefine (row 75) 0
    "yukaUnitWeight": [[0, 600, 600], [600, 600, 600], [700, 950, 1500], [700, 950, 1500]],
    "yousoNashiZero": 1, "hashiraCombineMode": 2, "toorishinNumbering": 3,
}


def kz3_fixtures():
    files = {
        "empty.kz3": (kz3({}, {}), 14000),
        "one_wall.kz3": (kz3({("kabe", 0, 0): [WALL]}, {}), 14156),
        "one_of_each.kz3": (kz3(ONE_OF_EACH, ONE_OF_EACH_SETTINGS), 14708),
    }
    for name, (data, size) in files.items():
        assert len(data) == size, (name, len(data))
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    zd1_fixtures()
    kz3_fixtures()
