// Required strength from the storey shear coefficient Ci = Z × Rt × Ai × 0.2 of the building standard (地震層せん断力
// 係数) times the weight each floor carries: with the weights of the simple weight table (簡易重量表), or with the
// weights of the drawn regions, walls and gables.
#pragma once

struct Model;
struct Overview;
struct GridState;
struct StrengthResults;
struct KabeRec;
struct YagiriRec;

// Unit weight of a wall, N/m²: its own value, or the table of exterior or interior walls by its class; a kind
// outside the table weighs nothing.
double KabeUnitWeight(const Model& m, const KabeRec& w, int kabeClass);
// Unit weight of a gable, N/m²: its own value, or that of a light or heavy exterior wall.
double YagiriUnitWeight(const Model& m, const YagiriRec& g);
// Weight of a gable, N: its unit weight over its face.
double YagiriWeight(const Model& m, const YagiriRec& g, double length);

// Unit weights of the simple weight table, kN/m², [class][column]; columns 屋根, 外壁, 内壁, 床, 積載, each taking
// its class from tanijuuryouKubun of the plan.
// clang-format off
inline constexpr double TANI_JUURYOU[3][5] = {
    {0.95, 0.75, 0.20, 0.60, 0.60},
    {1.30, 1.20, 0.20, 0.60, 0.60},
    {2.40, 1.20, 0.45, 0.60, 0.60},
};
// clang-format on

// Smallest αi the Ai formula works with: a floor that carries nothing would otherwise divide by zero.
constexpr double ALPHA_MIN = 1e-7;

// Weights of the floors of plan cp by the simple weight table, then the shear chain. Returns true when every
// storey height of the plan is 0, which the user must be told; the chain then goes on with T = 0.
bool CalcQrBySimpleWeights(const Model& m, const Overview& o, int cp, StrengthResults& r);

// From sumW and sumWSnow of plan cp to αi, H, T, Tc, Rt, Ai and Qr with their snow twins. Returns true when every
// storey height of the plan is 0.
bool CalcShearChain(const Model& m, const Overview& o, int cp, StrengthResults& r);

// The weight method (hitsuyouHou 0; returns false at once under any other): the weight of every wall and gable of
// every plan and floor added to the region weights of the same run, the centres of mass from them, then the weights
// carried by the floors of the plan on screen and the shear chain. It adds to the region sums, so it runs once per
// run, after the required-strength step and the diagnosis that needs the walls' lengths and classes. Returns true
// when every storey height of the plan on screen is 0.
bool CalcAi(const Model& m, const Overview& o, int plan, const GridState& grid, StrengthResults& r);
