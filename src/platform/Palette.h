// The colour table of every plan and report drawing, addressed by row: each drawing names the rows it draws with,
// and a row chosen by a kind is the first row of its block plus the kind.
#pragma once

#include "platform/Colour.h"

inline constexpr int PALETTE_ROWS = 278;

// Rows no drawing reads are black.
inline constexpr Colour PALETTE[PALETTE_ROWS] = {
    MakeColour(255, 255, 255), // 0 white: text and label backgrounds
    MakeColour(64, 64, 64),    // 1 grid line, main line (ToorishinKind 0)
    MakeColour(128, 192, 192), // 2 grid line, sub line with dimension (1)
    MakeColour(230, 230, 230), // 3 grid line, sub line without dimension (2)
    MakeColour(32, 32, 32),    // 4 grid annotations: extension lines, circles, dimension chains
    MakeColour(0, 0, 0),       // 5 black: dimension dots
    BLACK,                     // 6 unused
    MakeColour(255, 255, 255), // 7 white: grid circles
    BLACK,                     // 8 unused
    BLACK,                     // 9 unused
    BLACK,                     // 10 unused
    BLACK,                     // 11 unused
    BLACK,                     // 12 unused
    BLACK,                     // 13 unused
    BLACK,                     // 14 unused
    BLACK,                     // 15 unused
    BLACK,                     // 16 unused
    BLACK,                     // 17 unused
    BLACK,                     // 18 unused
    MakeColour(0, 0, 255),     // 19 centre of rigidity, variant 0, case without snow; range box
    MakeColour(0, 128, 255),   // 20 centre of rigidity, variant 0, snow case
    MakeColour(150, 0, 150),   // 21 centre of rigidity, variant 1
    MakeColour(150, 150, 0),   // 22 centre of rigidity, variant 2
    MakeColour(0, 0, 150),     // 23 centre of rigidity, variant 3
    MakeColour(0, 150, 0),     // 24 centre of rigidity, variant 4
    MakeColour(255, 0, 0),     // 25 centre of mass
    MakeColour(50, 32, 40),    // 26 hover: grid bands
    MakeColour(150, 96, 120),  // 27 hover: grid lines
    MakeColour(255, 255, 0),   // 28 hover: columns
    MakeColour(0, 255, 255),   // 29 hover: walls
    MakeColour(64, 64, 0),     // 30 hover: roof and floor regions
    MakeColour(0, 64, 64),     // 31 hover: floor rigidity regions
    MakeColour(64, 64, 64),    // 32 hover: texts
    MakeColour(64, 128, 128),  // 33 hover: foundations
    MakeColour(128, 64, 128),  // 34 hover: free lines
    BLACK,                     // 35 unused
    BLACK,                     // 36 unused
    MakeColour(0, 0, 0),       // 37 column square outline, section class 0
    MakeColour(10, 10, 156),   // 38 column square outline, section class 1
    MakeColour(83, 10, 156),   // 39 column square outline, section class 2
    MakeColour(156, 10, 156),  // 40 column square outline, section class 3
    MakeColour(156, 10, 83),   // 41 column square outline, section class 4
    MakeColour(156, 10, 10),   // 42 column square outline, section class 5
    MakeColour(150, 150, 150), // 43 column: breaking disc
    MakeColour(255, 255, 255), // 44 column: square fill
    BLACK,                     // 45 unused
    BLACK,                     // 46 unused
    BLACK,                     // 47 unused
    BLACK,                     // 48 unused
    BLACK,                     // 49 unused
    BLACK,                     // 50 unused
    BLACK,                     // 51 unused
    BLACK,                     // 52 unused
    BLACK,                     // 53 unused
    BLACK,                     // 54 unused
    MakeColour(0, 0, 0),       // 55 column: through-column ring
    MakeColour(0, 0, 0),       // 56 column: upper-floor cross
    MakeColour(255, 128, 255), // 57 column: corner-rule disc
    MakeColour(224, 224, 224), // 58 columns of other floors
    BLACK,                     // 59 unused
    BLACK,                     // 60 unused
    MakeColour(224, 224, 224), // 61 walls of other floors: reference lines and the lowest band
    MakeColour(197, 226, 231), // 62 walls of other floors: band 1
    MakeColour(197, 231, 214), // 63 walls of other floors: band 2
    MakeColour(222, 231, 197), // 64 walls of other floors: band 3
    MakeColour(231, 218, 197), // 65 walls of other floors: band 4
    MakeColour(231, 197, 197), // 66 walls of other floors: band 5
    MakeColour(255, 0, 192),   // 67 text frame and free-line segment of the rubber band
    MakeColour(0, 0, 0),       // 68 wall outline, exterior, 無開口
    MakeColour(0, 16, 64),     // 69 wall outline, exterior, 窓
    MakeColour(0, 32, 128),    // 70 wall outline, exterior, 戸
    MakeColour(171, 174, 190), // 71 wall outline, exterior, 全開口
    MakeColour(43, 0, 0),      // 72 wall outline, interior, 無開口
    MakeColour(64, 0, 0),      // 73 wall outline, interior, 窓
    MakeColour(85, 0, 0),      // 74 wall outline, interior, 戸
    MakeColour(190, 170, 170), // 75 wall outline, interior, 全開口
    MakeColour(0, 0, 0),       // 76 wall outline, exterior, 無開口, 耐力なし
    MakeColour(0, 16, 64),     // 77 wall outline, exterior, 窓, 耐力なし
    MakeColour(0, 32, 128),    // 78 wall outline, exterior, 戸, 耐力なし
    MakeColour(171, 174, 190), // 79 wall outline, exterior, 全開口, 耐力なし
    MakeColour(43, 0, 0),      // 80 wall outline, interior, 無開口, 耐力なし
    MakeColour(64, 0, 0),      // 81 wall outline, interior, 窓, 耐力なし
    MakeColour(85, 0, 0),      // 82 wall outline, interior, 戸, 耐力なし
    MakeColour(190, 170, 170), // 83 wall outline, interior, 全開口, 耐力なし
    MakeColour(43, 0, 85),     // 84 fitting symbol, kabeClass 0 (exterior)
    MakeColour(43, 0, 85),     // 85 fitting symbol, kabeClass 1 (exterior)
    MakeColour(43, 0, 85),     // 86 fitting symbol, kabeClass 2 (exterior)
    MakeColour(43, 0, 85),     // 87 fitting symbol, kabeClass 3 (exterior)
    MakeColour(43, 0, 85),     // 88 fitting symbol, kabeClass 4 (exterior)
    MakeColour(43, 0, 85),     // 89 fitting symbol, kabeClass 5 (exterior)
    MakeColour(43, 0, 85),     // 90 fitting symbol, kabeClass 6 (exterior)
    MakeColour(43, 0, 85),     // 91 fitting symbol, kabeClass 7 (exterior)
    MakeColour(85, 64, 0),     // 92 fitting symbol, kabeClass 8 (interior)
    MakeColour(85, 64, 0),     // 93 fitting symbol, kabeClass 9 (interior)
    MakeColour(85, 64, 0),     // 94 fitting symbol, kabeClass 10 (interior)
    MakeColour(85, 64, 0),     // 95 fitting symbol, kabeClass 11 (interior)
    MakeColour(85, 64, 0),     // 96 fitting symbol, kabeClass 12 (interior)
    MakeColour(85, 64, 0),     // 97 fitting symbol, kabeClass 13 (interior)
    MakeColour(85, 64, 0),     // 98 fitting symbol, kabeClass 14 (interior)
    MakeColour(85, 64, 0),     // 99 fitting symbol, kabeClass 15 (interior)
    MakeColour(160, 160, 160), // 100 foundation band, 基礎Ⅰ
    MakeColour(192, 192, 192), // 101 foundation band, 基礎Ⅱ
    MakeColour(224, 224, 224), // 102 foundation band, 基礎Ⅲ
    BLACK,                     // 103 unused
    BLACK,                     // 104 unused
    BLACK,                     // 105 unused
    BLACK,                     // 106 unused
    BLACK,                     // 107 unused
    BLACK,                     // 108 unused
    MakeColour(255, 64, 64),   // 109 wall body, 0 retrofit marks, rekka 劣化
    MakeColour(255, 255, 64),  // 110 wall body, 0 retrofit marks, rekka 部分
    MakeColour(230, 255, 255), // 111 wall body, 0 retrofit marks, rekka なし
    MakeColour(255, 0, 0),     // 112 wall body, 1 retrofit marks, rekka 劣化
    MakeColour(255, 255, 0),   // 113 wall body, 1 retrofit marks, rekka 部分
    MakeColour(64, 255, 255),  // 114 wall body, 1 retrofit marks, rekka なし
    MakeColour(255, 0, 0),     // 115 wall body, 2 retrofit marks, rekka 劣化
    MakeColour(255, 255, 0),   // 116 wall body, 2 retrofit marks, rekka 部分
    MakeColour(106, 255, 181), // 117 wall body, 2 retrofit marks, rekka なし
    MakeColour(255, 0, 0),     // 118 wall body, 3 retrofit marks, rekka 劣化
    MakeColour(255, 255, 0),   // 119 wall body, 3 retrofit marks, rekka 部分
    MakeColour(155, 155, 255), // 120 wall body, 3 retrofit marks, rekka なし
    MakeColour(255, 0, 0),     // 121 wall body, 4 retrofit marks, rekka 劣化
    MakeColour(255, 255, 0),   // 122 wall body, 4 retrofit marks, rekka 部分
    MakeColour(228, 104, 255), // 123 wall body, 4 retrofit marks, rekka なし
    MakeColour(255, 0, 0),     // 124 wall body, 5 retrofit marks, rekka 劣化
    MakeColour(255, 255, 0),   // 125 wall body, 5 retrofit marks, rekka 部分
    MakeColour(255, 188, 155), // 126 wall body, 5 retrofit marks, rekka なし
    BLACK,                     // 127 unused
    BLACK,                     // 128 unused
    BLACK,                     // 129 unused
    MakeColour(0, 170, 170),   // 130 brace 0: 鉄筋9mm
    MakeColour(0, 128, 0),     // 131 brace 1: 90x15
    MakeColour(200, 200, 0),   // 132 brace 2: 90x30
    MakeColour(128, 128, 0),   // 133 brace 3: 90x30, end fixing weaker than the size needs
    MakeColour(200, 0, 0),     // 134 brace 4: 90x45
    MakeColour(128, 0, 0),     // 135 brace 5: 90x45, end fixing weaker than the size needs
    MakeColour(200, 0, 200),   // 136 brace 6: 90x90
    MakeColour(128, 0, 128),   // 137 brace 7: 90x90, end fixing weaker than the size needs
    MakeColour(0, 128, 255),   // 138 brace 8: その他１
    MakeColour(159, 0, 159),   // 139 brace 9: その他２
    MakeColour(227, 60, 227),  // 140 brace 10: 方杖
    MakeColour(117, 76, 36),   // 141 mud wall, rows 2..5
    MakeColour(204, 147, 89),  // 142 mud wall, rows 6..
    BLACK,                     // 143 unused
    MakeColour(240, 200, 240), // 144 wall body when every element is 不明
    MakeColour(0, 128, 244),   // 145 face material row 2 K1
    MakeColour(237, 28, 36),   // 146 face material row 3 P1
    MakeColour(242, 160, 34),  // 147 face material row 4 Pa
    MakeColour(0, 128, 128),   // 148 face material row 5 Pb
    MakeColour(0, 128, 64),    // 149 face material row 6 P3
    MakeColour(64, 128, 128),  // 150 face material row 7 Q1
    MakeColour(128, 128, 255), // 151 face material row 8 PB
    MakeColour(128, 0, 255),   // 152 face material row 9 HB
    MakeColour(128, 0, 128),   // 153 face material row 10 HW
    MakeColour(128, 128, 0),   // 154 face material row 11 KK
    MakeColour(128, 64, 0),    // 155 face material row 12 FB
    MakeColour(158, 11, 14),   // 156 face material row 13 SB
    MakeColour(246, 150, 121), // 157 face material row 14 MS
    MakeColour(171, 160, 0),   // 158 face material row 15 MK
    MakeColour(171, 160, 0),   // 159 face material row 16 SH
    MakeColour(237, 28, 36),   // 160 face material row 17 SV
    MakeColour(237, 28, 36),   // 161 face material row 18 Sv
    MakeColour(242, 160, 34),  // 162 face material row 19 P5
    MakeColour(255, 128, 0),   // 163 face material row 20 P2
    MakeColour(171, 160, 0),   // 164 face material row 21 G1
    MakeColour(0, 128, 244),   // 165 face material row 22 Ga
    MakeColour(171, 160, 0),   // 166 face material row 23 Gb
    MakeColour(166, 124, 82),  // 167 face material row 24 G3
    MakeColour(247, 149, 154), // 168 face material row 25 Gc
    MakeColour(249, 208, 149), // 169 face material row 26 Gd
    MakeColour(171, 160, 0),   // 170 face material row 27 L1
    MakeColour(171, 160, 0),   // 171 face material row 28 G4
    MakeColour(171, 160, 0),   // 172 face material row 29 G5
    MakeColour(171, 160, 0),   // 173 face material row 30 P4
    MakeColour(171, 160, 0),   // 174 face material row 31 RB
    MakeColour(166, 124, 82),  // 175 face material row 32 RS
    MakeColour(166, 124, 82),  // 176 face material row 33 RM
    MakeColour(128, 128, 128), // 177 face material row 34
    MakeColour(128, 128, 128), // 178 face material row 35
    MakeColour(128, 128, 128), // 179 face material row 36
    MakeColour(128, 128, 128), // 180 face material row 37
    MakeColour(128, 128, 128), // 181 face material row 38
    MakeColour(128, 128, 128), // 182 face material row 39
    MakeColour(128, 128, 128), // 183 face material row 40
    MakeColour(128, 128, 128), // 184 face material row 41
    MakeColour(128, 128, 128), // 185 face material row 42
    MakeColour(128, 128, 128), // 186 face material row 43
    MakeColour(180, 195, 180), // 187 face material row 44; region outline in mode 3, kind 0 ２階床
    MakeColour(180, 195, 195), // 188 region outline in mode 3, kind 1 吹抜部
    MakeColour(180, 180, 180), // 189 region outline in mode 3, kind 2 跳出バルコニー
    MakeColour(195, 180, 180), // 190 region outline in mode 3, kind 3 軽い屋根
    MakeColour(195, 170, 170), // 191 region outline in mode 3, kind 4 重い屋根
    MakeColour(170, 170, 170), // 192 region outline in mode 3, kind 5 小屋裏収納
    MakeColour(255, 0, 0),     // 193 region outline in mode 3, kind 6 最大矩形
    MakeColour(255, 128, 0),   // 194 region outline in mode 3, kind 7 独立荷重
    MakeColour(195, 160, 160), // 195 region outline in mode 3, kind 8 非常に重い屋根
    MakeColour(195, 150, 150), // 196 region outline in mode 3, kind 9 個別荷重の屋根
    MakeColour(195, 180, 180), // 197 region outline in mode 3, kind 10 軽い軒庇
    MakeColour(195, 170, 170), // 198 region outline in mode 3, kind 11 重い軒庇
    MakeColour(195, 160, 160), // 199 region outline in mode 3, kind 12 非常に重い軒庇
    MakeColour(195, 150, 150), // 200 region outline in mode 3, kind 13 個別荷重の軒庇
    MakeColour(170, 195, 170), // 201 region outline in mode 3, kind 14 重い床
    MakeColour(160, 195, 160), // 202 region outline in mode 3, kind 15 非常に重い床
    MakeColour(150, 195, 150), // 203 region outline in mode 3, kind 16 個別荷重の床
    MakeColour(255, 0, 0),     // 204 region outline in mode 3, kind 17 重いバルコニー
    MakeColour(230, 255, 230), // 205 region tint, kind 0 ２階床; outline of kind 18
    MakeColour(230, 255, 255), // 206 region tint, kind 1 吹抜部; outline of kind 19
    MakeColour(230, 230, 230), // 207 region tint, kind 2 跳出バルコニー
    MakeColour(255, 230, 230), // 208 region tint, kind 3 軽い屋根
    MakeColour(255, 220, 220), // 209 region tint, kind 4 重い屋根
    MakeColour(220, 220, 220), // 210 region tint, kind 5 小屋裏収納
    MakeColour(255, 255, 255), // 211 region tint, kind 6 最大矩形
    MakeColour(255, 255, 255), // 212 region tint, kind 7 独立荷重
    MakeColour(255, 210, 210), // 213 region tint, kind 8 非常に重い屋根
    MakeColour(255, 200, 200), // 214 region tint, kind 9 個別荷重の屋根
    MakeColour(255, 230, 230), // 215 region tint, kind 10 軽い軒庇
    MakeColour(255, 220, 220), // 216 region tint, kind 11 重い軒庇
    MakeColour(255, 210, 210), // 217 region tint, kind 12 非常に重い軒庇
    MakeColour(255, 200, 200), // 218 region tint, kind 13 個別荷重の軒庇
    MakeColour(220, 255, 220), // 219 region tint, kind 14 重い床
    MakeColour(210, 255, 210), // 220 region tint, kind 15 非常に重い床
    MakeColour(200, 255, 200), // 221 region tint, kind 16 個別荷重の床
    MakeColour(255, 255, 255), // 222 region tint, kind 17 重いバルコニー
    MakeColour(240, 240, 240), // 223 floor rigidity brush, row 0; region tint, kind 18
    MakeColour(255, 0, 128),   // 224 floor rigidity brush, row 1; region tint, kind 19
    MakeColour(255, 85, 170),  // 225 floor rigidity brush, row 2
    MakeColour(255, 141, 198), // 226 floor rigidity brush, row 3
    MakeColour(255, 0, 255),   // 227 floor rigidity brush, row 4
    MakeColour(255, 85, 255),  // 228 floor rigidity brush, row 5
    MakeColour(255, 153, 255), // 229 floor rigidity brush, row 6
    MakeColour(255, 128, 0),   // 230 floor rigidity brush, row 7
    MakeColour(255, 195, 136), // 231 floor rigidity brush, row 8
    MakeColour(0, 128, 64),    // 232 floor rigidity brush, row 9
    MakeColour(85, 170, 127),  // 233 floor rigidity brush, row 10
    MakeColour(141, 198, 169), // 234 floor rigidity brush, row 11
    MakeColour(179, 217, 197), // 235 floor rigidity brush, row 12
    MakeColour(128, 0, 0),     // 236 floor rigidity brush, row 13
    MakeColour(195, 136, 136), // 237 floor rigidity brush, row 14
    MakeColour(128, 128, 0),   // 238 floor rigidity brush, row 15
    MakeColour(195, 195, 136), // 239 floor rigidity brush, row 16
    MakeColour(200, 200, 200), // 240 floor rigidity brush, row 17
    MakeColour(200, 200, 200), // 241 floor rigidity brush, row 18
    MakeColour(200, 200, 200), // 242 floor rigidity brush, row 19
    MakeColour(200, 200, 200), // 243 floor rigidity brush, row 20
    MakeColour(200, 200, 200), // 244 floor rigidity brush, row 21
    MakeColour(210, 210, 210), // 245 floor rigidity pen, 火打 row 0
    MakeColour(255, 0, 0),     // 246 floor rigidity pen, 火打 row 1
    MakeColour(255, 100, 100), // 247 floor rigidity pen, 火打 row 2
    MakeColour(255, 150, 150), // 248 floor rigidity pen, 火打 row 3
    MakeColour(0, 255, 0),     // 249 floor rigidity pen, 火打 row 4
    MakeColour(100, 255, 100), // 250 floor rigidity pen, 火打 row 5
    MakeColour(150, 255, 150), // 251 floor rigidity pen, 火打 row 6
    MakeColour(0, 0, 255),     // 252 floor rigidity pen, 火打 row 7
    MakeColour(100, 100, 255), // 253 floor rigidity pen, 火打 row 8
    MakeColour(150, 150, 255), // 254 floor rigidity pen, 火打 row 9
    MakeColour(100, 100, 100), // 255 floor rigidity pen, 火打 row 10
    MakeColour(100, 100, 100), // 256 floor rigidity pen, 火打 row 11
    MakeColour(100, 100, 100), // 257 floor rigidity pen, 火打 row 12
    MakeColour(100, 100, 100), // 258 floor rigidity pen, 火打 row 13
    MakeColour(100, 100, 100), // 259 floor rigidity pen, 火打 row 14
    MakeColour(210, 162, 236), // 260 side-band text background; floor outline
    MakeColour(236, 181, 162), // 261 side band, 無開口
    MakeColour(162, 199, 236), // 262 side band, 窓
    MakeColour(236, 236, 162), // 263 side band, 戸
    MakeColour(162, 236, 181), // 264 side band, 全開口
    BLACK,                     // 265 unused
    BLACK,                     // 266 unused
    BLACK,                     // 267 unused
    BLACK,                     // 268 unused
    BLACK,                     // 269 unused
    BLACK,                     // 270 unused
    BLACK,                     // 271 unused
    BLACK,                     // 272 unused
    BLACK,                     // 273 unused
    BLACK,                     // 274 unused
    BLACK,                     // 275 unused
    BLACK,                     // 276 unused
    BLACK,                     // 277 unused
};

// The rows the drawings name. A block is named by its first row; the comment says what indexes it.
enum PaletteRow : int {
    PAL_BACKGROUND = 0,
    PAL_TOORISHIN = 1,         // + ToorishinKind 0..2
    PAL_TOORISHIN_PEN = 4,     // extension lines, circles and dimension chains
    PAL_DIMENSION_DOT = 5,     // brush of the dimension dots
    PAL_TOORISHIN_CIRCLE = 7,  // brush of the circles
    PAL_RIGIDITY = 19,         // variant 0, case without snow; its range box
    PAL_RIGIDITY_SNOW = 20,    // variant 0, snow case
    PAL_RIGIDITY_VARIANT = 20, // + loading variant 1..4
    PAL_MASS = 25,
    PAL_HOVER = 26,           // + 0 grid bands, 1 grid lines, then input modes 1..7
    PAL_HASHIRA_SECTION = 37, // + section class 0..5
    PAL_HASHIRA_BREAKING = 43,
    PAL_HASHIRA_FILL = 44,
    PAL_TOORI_RING = 55,
    PAL_UPPER_CROSS = 56,
    PAL_DESUMI_DISC = 57,
    PAL_OTHER_FLOOR_HASHIRA = 58,
    PAL_OTHER_FLOOR_KABE = 61, // + band 0..5
    PAL_RUBBER_FRAME = 67,
    PAL_KABE_OUTLINE = 68,    // + shurui + 4 × interior + 8 × tairyokunashi
    PAL_KABE_FITTING = 84,    // + kabeClass
    PAL_KISO = 100,           // + KisoKind
    PAL_KABE_BODY = 109,      // + rekka + 3 × retrofit marks
    PAL_BRACE = 130,          // + brace colour index
    PAL_MUD_WALL = 141,       // mud-wall rows 2..5
    PAL_MUD_WALL_THICK = 142, // mud-wall rows 6 and up
    PAL_FACE = 143,           // + face material row 2..44
    PAL_ALL_UNKNOWN = 144,
    PAL_YUKA_OUTLINE = 187,     // + YukaKind
    PAL_YUKA_TINT = 205,        // + YukaKind
    PAL_YUKASHIYOU_BRUSH = 223, // + 床仕様 row
    PAL_HIUCHI_PEN = 245,       // + 火打 row
    PAL_SIDE_BAND_TEXT = 260,
    PAL_FLOOR_OUTLINE = 260, // the engine's floor outline in the roof/floor mode
    PAL_SIDE_BAND = 261,     // + KabeKind
};

// Colour of a row picked by a record field, row `first + index`, where a block holds `count` rows: an index outside
// the block (an odd value kept from a file) draws in neutral grey rather than in a neighbouring block's colour.
inline constexpr Colour PALETTE_NEUTRAL = MakeColour(128, 128, 128);
constexpr Colour PaletteEntry(int first, int index, int count) {
    if (index < 0 || index >= count || first + index < 0 || first + index >= PALETTE_ROWS)
        return PALETTE_NEUTRAL;
    return PALETTE[first + index];
}
