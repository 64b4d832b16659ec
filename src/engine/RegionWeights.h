// Areas, weights and centroids of the roof and floor regions, summed per floor and per grid strip: the first steps
// of every required-strength run, and the unit-weight lookup the reports share.
#pragma once

#include "engine/MinDouble.h"

struct Model;
struct Overview;
struct EditorState;
struct StrengthResults;

constexpr int YUKA_KINDS = 20; // YukaKind 0..19

// What each region kind counts for: F floor area, C area for calculation, K wall-basis area, N snow load,
// R 屋根計, W 壁計, L 床計.
struct YukaKindCounts {
    bool f, c, k, n, r, w, l;
};

// clang-format off
inline constexpr YukaKindCounts YUKA_KIND_COUNTS[YUKA_KINDS] = {
    //  F      C      K      N      R      W      L
    {true,  true,  true,  false, false, true,  true },  //  0 ２階床
    {true,  true,  false, false, false, true,  false},  //  1 吹抜部
    {true,  true,  false, true,  false, false, true },  //  2 跳出バルコニー
    {true,  true,  true,  true,  true,  true,  false},  //  3 軽い屋根
    {true,  true,  true,  true,  true,  true,  false},  //  4 重い屋根
    {false, true,  true,  false, false, true,  true },  //  5 小屋裏収納 (its W adds its floor area, 0)
    {false, false, false, false, false, false, false},  //  6 最大矩形
    {false, false, false, false, false, false, false},  //  7 独立荷重
    {true,  true,  true,  true,  true,  true,  false},  //  8 非常に重い屋根
    {true,  true,  true,  true,  true,  true,  false},  //  9 個別荷重の屋根
    {false, false, false, true,  false, false, false},  // 10 軽い軒庇
    {false, false, false, true,  false, false, false},  // 11 重い軒庇
    {false, false, false, true,  false, false, false},  // 12 非常に重い軒庇
    {false, false, false, true,  false, false, false},  // 13 個別荷重の軒庇
    {true,  true,  true,  false, false, true,  true },  // 14 重い床
    {true,  true,  true,  false, false, true,  true },  // 15 非常に重い床
    {true,  true,  true,  false, false, true,  true },  // 16 個別荷重の床
    {true,  true,  true,  true,  false, false, false},  // 17 重いバルコニー
    {true,  true,  true,  true,  false, false, false},  // 18 非常に重いバルコニー
    {true,  true,  true,  true,  false, false, false},  // 19 個別荷重のバルコニー
};

// Factors by kind. A kind without C or K is excluded before its factor is read, so the values in brackets of the
// method's table (kind 7's 1.0 among them) matter only where a table is read without the exclusion.
inline constexpr double SANTEI_KEISU[YUKA_KINDS] = {
    1.0, 1.0, 0.4, 1.0, 1.0, 0.67, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.4, 0.4, 0.4};
inline constexpr double SANTEI_KEISU_HOU3[YUKA_KINDS] = {
    1.0, 1.0, 0.4, 1.0, 1.0, 0.0,  0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
inline constexpr double KABERYOU_MENSEKI_KEISU[YUKA_KINDS] = {
    1.0, 0.0, 0.0, 1.0, 1.0, 0.67, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.4, 0.4, 0.4};
inline constexpr double JUUSHIN_JUURYOU[YUKA_KINDS] = {
    2.15, 1.0, 0.86, 1.43, 2.0, 1.44, 0.0, 1.0, 3.23, 3.23, 1.43, 2.0, 3.23, 3.23, 2.6, 2.85, 2.85, 1.04, 1.14, 1.14};
// clang-format on

// kN/m² by JuuryouKubun: turns an additional load into an equivalent area for calculation.
inline constexpr double KOBETSU_JUURYOU_WARI[3] = {3.1, 3.9, 5.25};

// Unit weight of a region kind, N/m², from the model's unit-weight table; the 個別荷重 kinds give omosaValue, and
// a value that is no kind gives 1.0.
double GetYukaUnitWeight(const Model& m, int kind, double omosaValue);

// a when a > b, else b.
inline double MaxDouble(double a, double b) {
    return a > b ? a : b;
}

// For every plan and floor: clears the floor's sums, strips and line arrays, then measures every rectangle and
// every triangle and adds them up. A region off the grid or of no known kind contributes nothing.
void CalcRegionWeights(const Model& m, const Overview& o, const EditorState& e, StrengthResults& r);
