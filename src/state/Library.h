// The wall strength element library (mud walls, braces, facing materials) and the 床仕様 tables,
// with their compiled defaults. The live tables are part of the Model; this file holds their row types and defaults.
#pragma once

#include <cstddef>

constexpr int TSUCHI_YOUSO_COUNT = 15;
constexpr int SUJI_YOUSO_COUNT = 15;
constexpr int MENZAI_YOUSO_COUNT = 45;
constexpr int YUKA_SHIYOU_COUNT = 22;
constexpr int HIUCHI_COUNT = 15;
constexpr int MENZAI_COMBO_COUNT = 20;
constexpr int FLOOR_SPEC_NAME_LEN = 32;

// A row of the mud-wall and brace tables.
struct YousoRec {
    char16_t kigou[8];   // symbol, at most 4 characters
    double tairyoku;     // base strength, kN per metre of wall
    double gousei;       // stiffness
    double kabeBairitsu; // wall multiplier of the building law 壁倍率
    int shindanSenyou;   // 1 = for the diagnosis only (診断専用)
    char16_t meishou[66];
};

// A row of the facing-material table.
struct MenzaiYousoRec {
    char16_t kigou[8];
    double tairyoku;
    double gousei;
    double kabeBairitsu;
    int shindanSenyou;
    int hyouji; // MenzaiHyouji 0..3, drawing style of the face
    char16_t meishou[64];
};

// The one way a record's row number reaches a table: a row outside the table gives nullptr, so an odd value
// read from a file contributes nothing instead of reading outside the table.
template <class T, std::size_t N> const T* TableRow(const T (&table)[N], int row) {
    return row >= 0 && static_cast<std::size_t>(row) < N ? &table[row] : nullptr;
}
