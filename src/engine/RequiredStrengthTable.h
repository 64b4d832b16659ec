// Required strength Qr (必要耐力) of every floor and quarter strip by the two table methods: the floor-area method
// with Kfl and the table of required strength; with the required wall amounts of the building law.
#pragma once

struct Model;
struct Overview;
struct StrengthResults;

// Rows by storeys and floor (平屋; 2階建 1F, 2F; 3階建 1F, 2F, 3F), columns by JuuryouKubun.
// clang-format off
inline constexpr double HITSUYOU_TAIRYOKU_HYOU[6][3] = { // kN/m²
    {0.28, 0.40, 0.64},
    {0.83, 1.06, 1.41},
    {0.37, 0.53, 0.78},
    {1.34, 1.66, 2.07},
    {0.98, 1.25, 1.59},
    {0.43, 0.62, 0.91},
};
// Rows 2階建 1F, 2F; 3階建 1F, 2F, 3F: the base unit value that Kfl multiplies.
inline constexpr double KFL_KIHON[5][3] = { // kN/m²
    {0.72, 0.92, 1.22},
    {0.28, 0.40, 0.64},
    {1.16, 1.44, 1.80},
    {0.72, 0.92, 1.22},
    {0.28, 0.40, 0.64},
};
inline constexpr double HITSUYOU_KABERYOU_KEISU[6][3] = { // m/m²
    {0.11, 0.15, 0.15},
    {0.29, 0.33, 0.33},
    {0.15, 0.21, 0.21},
    {0.46, 0.50, 0.50},
    {0.34, 0.39, 0.39},
    {0.18, 0.24, 0.24},
};
// clang-format on

// Soft-ground factor by jibanNanjaku and mixed-structure factor by kongouKouzou, in every required strength.
inline constexpr double NANJAKU_KEISU[2] = {1.0, 1.5};
inline constexpr double KONGOU_KEISU[3] = {1.0, 1.2, 1.2};

// Unit values, Kfl, Qr with its snow twin, and the required wall amounts of the floors of plan cp and of their
// quarter strips, by hitsuyouHou 2 or 3.
void CalcQrByTable(const Model& m, const Overview& o, int cp, StrengthResults& r);
