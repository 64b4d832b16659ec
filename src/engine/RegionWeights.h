// Areas, weights and centroids of the roof and floor regions, summed per floor and per grid strip: the first steps
// of every required-strength run, and the unit-weight lookup the reports share.
#pragma once

#include "engine/MinDouble.h"
#include "model/YukaKindTable.h"

struct Model;
struct Overview;
struct GridState;
struct StrengthResults;

// Factors by kind. A kind without C or K is excluded before its factor is read, so the values in brackets of the
// method's table (kind 7's 1.0 among them) matter only where a table is read without the exclusion.
// clang-format off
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
void CalcRegionWeights(const Model& m, const Overview& o, int plan, const GridState& grid, StrengthResults& r);
