// The kinds that the element records store, by name. Record fields stay int as the data file holds them and compare
// with these names directly; a stored value outside a kind's range is kept as it is.
#pragma once

// Roof and floor region kinds, YukaRectRec and YukaTriRec `shiyou`.
enum YukaKind {
    NIKAI_YUKA = 0,             // ２階床
    FUKINUKE = 1,               // 吹抜部
    HANEDASHI_BALCONY = 2,      // 跳出バルコニー
    KARUI_YANE = 3,             // 軽い屋根
    OMOI_YANE = 4,              // 重い屋根
    KOYAURA = 5,                // 小屋裏収納
    SAIDAI_KUKEI = 6,           // 最大矩形
    DOKURITSU = 7,              // 独立荷重
    HIJOU_NI_OMOI_YANE = 8,     // 非常に重い屋根
    KOBETSU_YANE = 9,           // 個別荷重の屋根
    KARUI_NOKI = 10,            // 軽い軒庇
    OMOI_NOKI = 11,             // 重い軒庇
    HIJOU_NI_OMOI_NOKI = 12,    // 非常に重い軒庇
    KOBETSU_NOKI = 13,          // 個別荷重の軒庇
    OMOI_YUKA = 14,             // 重い床
    HIJOU_NI_OMOI_YUKA = 15,    // 非常に重い床
    KOBETSU_YUKA = 16,          // 個別荷重の床
    OMOI_BALCONY = 17,          // 重いバルコニー
    HIJOU_NI_OMOI_BALCONY = 18, // 非常に重いバルコニー
    KOBETSU_BALCONY = 19,       // 個別荷重のバルコニー
};
constexpr int YUKA_KINDS = 20; // YukaKind 0..19

// Columns, HashiraRec `shurui`.
enum HashiraKind {
    HASHIRA_KUDA = 1,      // 管柱
    HASHIRA_TOOSHI_12 = 2, // 通し柱(1-2)
    HASHIRA_TOOSHI_23 = 3, // 通し柱(2-3)
};

// Walls, KabeRec `shurui`.
enum KabeKind {
    KABE_MUKAIKOU = 0,  // 無開口
    KABE_MADO = 1,      // 窓(垂壁腰壁)
    KABE_TO = 2,        // 戸(垂れ壁付)
    KABE_ZENKAIKOU = 3, // 全開口
};

// Foundation classes, KisoRec `shurui`, the building's `kisoShu` and a wall's foundation.
enum KisoKind {
    KISO_1 = 0, // 基礎Ⅰ
    KISO_2 = 1, // 基礎Ⅱ
    KISO_3 = 2, // 基礎Ⅲ
};

// Free-line types, SenRec `shurui`.
enum SenKind {
    SEN_HOSOSEN = 0,         // 細線
    SEN_FUTOSEN = 1,         // 太線
    SEN_TENSEN = 2,          // 点線
    SEN_KUSARISEN = 3,       // 鎖線
    SEN_ITTEN_KUSARISEN = 4, // １点鎖線
    SEN_NITEN_KUSARISEN = 5, // ２点鎖線
    SEN_NAKASEN = 6,         // 中線
};

// Deterioration of a column or a wall, `rekka`.
enum RekkaKind {
    REKKA_ARI = 0,   // 劣化
    REKKA_BUBUN = 1, // 部分
    REKKA_NASHI = 2, // なし
};

// Gable shapes, YagiriRec `katachi`.
enum YagiriKind {
    YAGIRI_KATANAGARE = 0, // 片流れ
    YAGIRI_RYOUNAGARE = 1, // 両流れ
    YAGIRI_PARAPET = 2,    // パラペット
};

// Weight of a region or a gable, `omosa` (gables use 0 to 2).
enum OmosaKind {
    OMOSA_KOBETSU = 0,       // 個別
    OMOSA_KARUI = 1,         // 軽い
    OMOSA_OMOI = 2,          // 重い
    OMOSA_HIJOU_NI_OMOI = 3, // 非常に重い
};

// Weight of a wall, KabeRec `omosa`: the row of the wall unit-weight tables.
enum KabeOmosaKind {
    KABE_OMOSA_KARUI = 0,   // 軽い
    KABE_OMOSA_OMOI = 1,    // 重い
    KABE_OMOSA_KOBETSU = 2, // 個別
};

// Weight class of a plan, `juuryouKubun`, and the weight column of the region unit-weight table.
enum JuuryouKubun {
    JUURYOU_KARUI = 0,         // 軽い
    JUURYOU_OMOI = 1,          // 重い
    JUURYOU_HIJOU_NI_OMOI = 2, // 非常に重い
};

// Grid lines, `toorishinXKind` and `toorishinYKind`.
enum ToorishinKind {
    TOORISHIN_MAIN = 0,          // 通り芯: circled name and dimension
    TOORISHIN_SUB_DIMENSION = 1, // sub line with dimension
    TOORISHIN_SUB = 2,           // sub line without dimension
};
