// What each roof and floor region kind counts for: floor area, weights, the floor outline, the quarter strips, the
// corner-column map, and which unit weight it takes; one row per kind, read through YukaKindOf.
#pragma once

#include "state/Kinds.h"

// The row of `yukaUnitWeight` a kind takes its unit weight from, or where it gets one otherwise.
enum YukaWeightGroup {
    YUKA_WEIGHT_FLOOR = 0,   // 床
    YUKA_WEIGHT_BALCONY = 1, // バルコニー
    YUKA_WEIGHT_ROOF = 2,    // 屋根
    YUKA_WEIGHT_EAVES = 3,   // 軒庇
    YUKA_WEIGHT_KOBETSU = 4, // the region's own omosaValue
    YUKA_WEIGHT_NONE = 5,    // weighs 0
    YUKA_WEIGHT_NO_KIND = 6, // a value that is no kind: the lookup gives 1.0
};

// One kind's row. The first seven columns are the region sums it feeds (F, C, K, N, R, W, L of the method's table).
struct YukaKindRow {
    bool floorArea;       // F: the area counts as floor area
    bool calcFloorArea;   // C: area × SANTEI_KEISU counts as area for calculation
    bool kaberyouMenseki; // K: area × KABERYOU_MENSEKI_KEISU counts for the wall amount
    bool snow;            // N: the snow load is added
    bool roofAreaSum;     // R: 屋根計
    bool wallAreaSum;     // W: 壁計
    bool floorAreaSum;    // L: 床計
    bool outline;         // the region draws the floor outline and its extent (yukaRange)
    bool regionArea;      // the region counts in the quarter strips' area
    bool regionKaberyou;  // the region counts in the quarter strips' wall-amount area
    bool desumiRegion;    // a storey stands on it: its nodes carry the region flag of the corner-column map
    int weightGroup;      // YukaWeightGroup
    int weightClass;      // JuuryouKubun within the group
};

// Columns: F .. L as above, O outline, A regionArea, Q regionKaberyou, D desumiRegion, then the unit weight.
// clang-format off
inline constexpr YukaKindRow YUKA_KIND_TABLE[YUKA_KINDS] = {
    //F  C  K  N  R  W  L   O  A  Q  D   weight group         weight class
    { 1, 1, 1, 0, 0, 1, 1,  1, 1, 1, 1,  YUKA_WEIGHT_FLOOR,   JUURYOU_KARUI},          //  0 ２階床
    { 1, 1, 0, 0, 0, 1, 0,  1, 1, 0, 0,  YUKA_WEIGHT_NONE,    JUURYOU_KARUI},          //  1 吹抜部
    { 1, 1, 0, 1, 0, 0, 1,  0, 1, 0, 0,  YUKA_WEIGHT_BALCONY, JUURYOU_KARUI},          //  2 跳出バルコニー
    { 1, 1, 1, 1, 1, 1, 0,  1, 1, 1, 0,  YUKA_WEIGHT_ROOF,    JUURYOU_KARUI},          //  3 軽い屋根
    { 1, 1, 1, 1, 1, 1, 0,  1, 1, 1, 0,  YUKA_WEIGHT_ROOF,    JUURYOU_OMOI},           //  4 重い屋根
    { 0, 1, 1, 0, 0, 1, 1,  0, 0, 0, 0,  YUKA_WEIGHT_NONE,    JUURYOU_KARUI},          //  5 小屋裏収納 (its W adds its floor area, 0)
    { 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  YUKA_WEIGHT_NONE,    JUURYOU_KARUI},          //  6 最大矩形
    { 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  YUKA_WEIGHT_NONE,    JUURYOU_KARUI},          //  7 独立荷重
    { 1, 1, 1, 1, 1, 1, 0,  1, 1, 1, 0,  YUKA_WEIGHT_ROOF,    JUURYOU_HIJOU_NI_OMOI},  //  8 非常に重い屋根
    { 1, 1, 1, 1, 1, 1, 0,  1, 1, 1, 0,  YUKA_WEIGHT_KOBETSU, JUURYOU_KARUI},          //  9 個別荷重の屋根
    { 0, 0, 0, 1, 0, 0, 0,  0, 0, 0, 0,  YUKA_WEIGHT_EAVES,   JUURYOU_KARUI},          // 10 軽い軒庇
    { 0, 0, 0, 1, 0, 0, 0,  0, 0, 0, 0,  YUKA_WEIGHT_EAVES,   JUURYOU_OMOI},           // 11 重い軒庇
    { 0, 0, 0, 1, 0, 0, 0,  0, 0, 0, 0,  YUKA_WEIGHT_EAVES,   JUURYOU_HIJOU_NI_OMOI},  // 12 非常に重い軒庇
    { 0, 0, 0, 1, 0, 0, 0,  0, 0, 0, 0,  YUKA_WEIGHT_KOBETSU, JUURYOU_KARUI},          // 13 個別荷重の軒庇
    { 1, 1, 1, 0, 0, 1, 1,  1, 1, 1, 1,  YUKA_WEIGHT_FLOOR,   JUURYOU_OMOI},           // 14 重い床
    { 1, 1, 1, 0, 0, 1, 1,  1, 1, 1, 1,  YUKA_WEIGHT_FLOOR,   JUURYOU_HIJOU_NI_OMOI},  // 15 非常に重い床
    { 1, 1, 1, 0, 0, 1, 1,  1, 1, 1, 1,  YUKA_WEIGHT_KOBETSU, JUURYOU_KARUI},          // 16 個別荷重の床
    { 1, 1, 1, 1, 0, 0, 0,  0, 1, 1, 0,  YUKA_WEIGHT_BALCONY, JUURYOU_OMOI},           // 17 重いバルコニー
    { 1, 1, 1, 1, 0, 0, 0,  0, 1, 1, 0,  YUKA_WEIGHT_BALCONY, JUURYOU_HIJOU_NI_OMOI},  // 18 非常に重いバルコニー
    { 1, 1, 1, 1, 0, 0, 0,  0, 1, 1, 0,  YUKA_WEIGHT_KOBETSU, JUURYOU_KARUI},          // 19 個別荷重のバルコニー
};
// clang-format on

// The row of a region kind; a value that is no kind counts for nothing.
inline const YukaKindRow& YukaKindOf(int kind) {
    static constexpr YukaKindRow NO_KIND{false,        false, false, false, false, false,
                                         false,        false, false, false, false, YUKA_WEIGHT_NO_KIND,
                                         JUURYOU_KARUI};
    return kind >= 0 && kind < YUKA_KINDS ? YUKA_KIND_TABLE[kind] : NO_KIND;
}

// `yukaKindName`: what a kind is called on the plan and in the status bar.
inline constexpr const char16_t* yukaKindName[YUKA_KINDS] = {
    u"２階床",
    u"吹抜部",
    u"跳出バルコニー",
    u"軽い屋根",
    u"重い屋根",
    u"小屋裏収納",
    u"最大矩形",
    u"独立荷重",
    u"非常に重い屋根",
    u"個別荷重の屋根",
    u"軽い軒庇",
    u"重い軒庇",
    u"非常に重い軒庇",
    u"個別荷重の軒庇",
    u"重い床",
    u"非常に重い床",
    u"個別荷重の床",
    u"重いバルコニー",
    u"非常に重いバルコニー",
    u"個別荷重のバルコニー",
};

// `yukaKindCombo`: the item of the region dialogs' kind box that stands for a kind. The box lists items 0..6;
// item 7 (独立荷重) has a column in yukaKindFromCombo but no line in the box.
inline constexpr int yukaKindCombo[YUKA_KINDS] = {0, 1, 2, 3, 4, 5, 6, 7, 3, 3, 4, 4, 4, 4, 0, 0, 0, 2, 2, 2};
inline constexpr int YUKA_COMBO_ITEMS = 8;       // the columns of yukaKindFromCombo
inline constexpr int YUKA_COMBO_ITEMS_SHOWN = 7; // the lines of the kind box

// `yukaKindFromCombo` [weight row][item]: the kind the change dialog stores. Weight rows 0 軽い, 1 重い,
// 2 非常に重い, 3 個別.
// clang-format off
inline constexpr int yukaKindFromCombo[4][YUKA_COMBO_ITEMS] = {
    //  ２階床 吹抜 バルコニー 軽い屋根 重い屋根 小屋裏 最大矩形 独立荷重
    {   0,     1,   2,         3,       4,       5,     6,       7},  // 軽い
    {  14,     1,   2,         3,       4,       5,     6,       7},  // 重い
    {  15,     1,  18,         8,      12,       5,     6,       7},  // 非常に重い
    {  16,     1,  19,         9,      13,       5,     6,       7},  // 個別
};
// clang-format on

// The weight code of a kind as the change dialog reads it: 1 軽い, 2 重い, 3 非常に重い, 0 個別.
inline constexpr int yukaKindWeightCode[YUKA_KINDS] = {1, 1, 1, 1, 2, 1, 1, 1, 3, 0, 1, 2, 3, 0, 2, 3, 0, 2, 3, 0};

// The item of the kind box that shows kind, or -1 where the box has no line for it (独立荷重, a value that is no
// kind).
inline int YukaComboItemShown(int kind) {
    if (kind < 0 || kind >= YUKA_KINDS)
        return -1;
    const int item = yukaKindCombo[kind];
    return item < YUKA_COMBO_ITEMS_SHOWN ? item : -1;
}

// The name a region of kind carries on the plan: the name of the item that shows it (a 重い床 reads ２階床);
// empty for a value that is no kind.
inline const char16_t* YukaLabelName(int kind) {
    return kind >= 0 && kind < YUKA_KINDS ? yukaKindName[yukaKindCombo[kind]] : u"";
}
