// Wall strength per loading case: joint and foundation classes, opening factor, the reductions for joints,
// foundation and deterioration, and the reduced strength and stiffness projected on X and Y, with the snow case.
#pragma once

struct Model;
struct Overview;
struct GridState;
struct StrengthResults;
class KabeFloor;

// Opening factors and strengths of walls with openings, by KabeClass 0..7 (interior walls repeat them).
inline constexpr double KAIKOU_KEISU[8] = {1.0, 0.4, 0.3, 0.2, 0.2, 0.15, 0.1, 0.0};
inline constexpr double KAIKOU_KEISU_SEIMITSU[8] = {1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0.0};
inline constexpr double KAIKOU_TAIRYOKU[8] = {0.0, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0.0}; // kN/m

// Deterioration factor [endsUnderFloor][classTop + 4 × RekkaKind] (劣化, 部分, なし).
inline constexpr double REKKA_KEISU[2][12] = {
    {0.7, 0.35, 0.25, 0.2, 0.85, 0.7, 0.6, 0.6, 1, 1, 1, 1},
    {1.0, 0.8, 0.7, 0.6, 1.0, 0.9, 0.8, 0.8, 1, 1, 1, 1},
};

// 接合部 I..IV (0..3) of wall i of the floor: the weaker hardware of its end columns, and IV in place of III
// unless through columns stand beyond both its ends.
int CalcSetsugou(const Model& m, const Overview& o, const GridState& grid, const KabeFloor& kf, int i);

// KisoKind under wall i of the ground floor of the plan on screen: the building's class, or that of the first
// foundation record the wall stands on.
int CalcKiso(const Model& m, const Overview& o, int plan, int i);

// Fills the case blocks of wall i (and its snow twins while there is a snow depth). The geometry and classes of
// the wall phase must stand in its block 0.
void CalcKabeCases(const Model& m, const Overview& o, const GridState& grid, const KabeFloor& kf, int i,
                   StrengthResults& r);
