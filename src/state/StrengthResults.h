// Results of the strength engine for every plan and floor. Per-floor arrays are [plan][floor] after any leading
// index (direction, quarter side, component); a snow twin ends in Snow. Nothing here is saved or undone.
#pragma once

#include "state/KabeKeisan.h"
#include "state/Model.h"
#include "state/NodeBox.h"
#include "state/Overview.h"
#include "state/ScoreCase.h"

constexpr int STRIP_LINES = 300; // entries of the per-grid-line arrays
constexpr int KFL_ENTRIES = 9;   // [0] Kfl of the floor computed last, [1..6] Kfl1..Kfl6, [7] Rf1, [8] Rf2

using PlanFloor = double[PLAN_COUNT][MAX_FLOORS];
using RegionTable = double[PLAN_COUNT][MAX_FLOORS][MAX_YUKA_RECT];

// Per-node maps hold one entry per node of the grid.
constexpr int NODE_MAP_SIZE = GRID_LINES;

// An oblique wall stands twice in each wall list, so a list can hold two entries per wall.
constexpr int KABE_LIST_MAX = 2 * MAX_KABE;
constexpr int OUTLINE_SEG_MAX = 400; // floor outline segments per floor
constexpr int EDGE_CELLS = 400;      // cells of the outer-side arrays

struct StrengthResults {
    // Region areas, weights and their sums. Per-region entries at or beyond a floor's count are stale.
    RegionTable rectArea, triArea;           // m²
    RegionTable rectFloorArea, triFloorArea; // m², the part that counts as floor area
    RegionTable rectCalcArea, triCalcArea;   // m², 算定用面積
    PlanFloor floorArea;
    PlanFloor kaberyouMenseki; // m², area basis of the required wall amount
    PlanFloor calcFloorArea, calcFloorAreaSnow;
    PlanFloor storeyWeight, storeyWeightSnow; // N
    double storeyWeightMoment[2][PLAN_COUNT][MAX_FLOORS];
    double storeyWeightMomentSnow[2][PLAN_COUNT][MAX_FLOORS];
    PlanFloor roofAreaSum, wallAreaSum, floorAreaSum; // 屋根計, 壁計, 床計
    PlanFloor roofAreaSumSnow, wallAreaSumSnow, floorAreaSumSnow;
    PlanFloor juushinWeight;
    double juushinMoment[2][PLAN_COUNT][MAX_FLOORS];
    double calcAreaMoment[2][PLAN_COUNT][MAX_FLOORS];
    // [0] between Y lines k and k + 1, [1] between X lines k and k + 1.
    double stripCalcArea[2][PLAN_COUNT][MAX_FLOORS][STRIP_LINES];

    // Centre of mass, m from the first main lines (y positive towards smaller Y positions); floor extents.
    double centreOfMass[2][PLAN_COUNT][MAX_FLOORS];
    double centreOfMassSnow[2][PLAN_COUNT][MAX_FLOORS];
    int yukaRange[4][PLAN_COUNT][MAX_FLOORS]; // grid indices {min X, min Y, max X, max Y}
    int maxRectGiven[PLAN_COUNT][MAX_FLOORS]; // 1 when the floor has a 最大矩形

    // Quarter strips, in side order a, b, イ, ロ; positions are absolute grid positions, m.
    double quarterX[4][PLAN_COUNT][MAX_FLOORS];
    double quarterY[4][PLAN_COUNT][MAX_FLOORS];
    double regionArea[QUARTER_SIDES][PLAN_COUNT][MAX_FLOORS];
    double regionKaberyouMenseki[QUARTER_SIDES][PLAN_COUNT][MAX_FLOORS];
    PlanFloor shortSide;
    PlanFloor shapeFactor;

    // Required strength by table; kN/m², kN, m.
    PlanFloor unitQr, unitQrSnow;
    double unitQrRegion[QUARTER_SIDES][PLAN_COUNT][MAX_FLOORS];
    PlanFloor qr, qrSnow;
    double qrRegion[QUARTER_SIDES][PLAN_COUNT][MAX_FLOORS];
    double qrRegionSnow[QUARTER_SIDES][PLAN_COUNT][MAX_FLOORS];
    PlanFloor reqWallAmount;
    double reqWallAmountRegion[QUARTER_SIDES][PLAN_COUNT][MAX_FLOORS];
    double kfl[KFL_ENTRIES];
    double kflSnow[KFL_ENTRIES];

    // Required strength by the seismic shear distribution.
    PlanFloor sumW, sumWSnow; // kN
    PlanFloor alpha, alphaSnow;
    double buildingHeight[PLAN_COUNT], buildingHeightSnow[PLAN_COUNT]; // m
    double periodT[PLAN_COUNT], periodTSnow[PLAN_COUNT];               // s
    double tc;                                                         // s
    double rt[PLAN_COUNT], rtSnow[PLAN_COUNT];
    PlanFloor ai, aiSnow;

    // Floor sums of the diagnosis that the evaluation reads.
    double edgeLength[4][3][3], edgeLengthSolid[4][3][3]; // covered outer sides, m (CalcDiagnosis, floor outline)
    double qw[2][3][3][LOAD_VARIANTS], qwSnow[2][3][3][LOAD_VARIANTS]; // strength sums, kN (CalcDiagnosis floor sums)
    double re[2][3][3][LOAD_VARIANTS], reSnow[2][3][3][LOAD_VARIANTS]; // eccentricity ratio Re (same)
    double pw[QUARTER_SIDES][3][3], pwSnow[QUARTER_SIDES][3][3];       // strength in the strips, kN (quarter sums)
    double fs[2][3][3][SCORE_CASES];                                   // factor Fs (CalcDiagnosis, rigidity ratio)

    // Share of stiffness and of Qr per grid line: [0] by Y line, [1] by X line; [LoadVariant] last.
    double lineStiffness[2][PLAN_COUNT][MAX_FLOORS][STRIP_LINES][LOAD_VARIANTS];
    double lineQr[2][PLAN_COUNT][MAX_FLOORS][STRIP_LINES][LOAD_VARIANTS];

    // One record per wall and loading case, indexed like kabe of the same plan and floor.
    KabeKeisanRec kabeKeisan[PLAN_COUNT][MAX_FLOORS][MAX_KABE][LOAD_VARIANTS];
    KabeKeisanSnowRec kabeKeisanSnow[PLAN_COUNT][MAX_FLOORS][MAX_KABE][LOAD_VARIANTS];

    // Brace code at each grid node for each side (0 -X, 1 +X, 2 -Y, 3 +Y), raised only by the wall phase of the
    // diagnosis and cleared by the corner-column map earlier in the same run; read by the column-joint check.
    int kabeTanbu[PLAN_COUNT][MAX_FLOORS][NODE_MAP_SIZE][NODE_MAP_SIZE][4];
    NodeBox kabeTanbuUsed[PLAN_COUNT][MAX_FLOORS]; // the nodes of kabeTanbu that may hold a code

    // Walls along X (x1 != x2) by Y line, descending, and walls along Y (y1 != y2) by X line, ascending; the key
    // of each entry is that grid index. Rebuilt for floors with walls; read only for floors with walls.
    int kabeListX[PLAN_COUNT][MAX_FLOORS][KABE_LIST_MAX];
    int kabeListXKey[PLAN_COUNT][MAX_FLOORS][KABE_LIST_MAX];
    int kabeListXCount[PLAN_COUNT][MAX_FLOORS];
    int kabeListY[PLAN_COUNT][MAX_FLOORS][KABE_LIST_MAX];
    int kabeListYKey[PLAN_COUNT][MAX_FLOORS][KABE_LIST_MAX];
    int kabeListYCount[PLAN_COUNT][MAX_FLOORS];

    // The floor outline: x1, y1, x2, y2 in grid indices and a fifth int that stays 0. One count per floor, valid
    // for the plan calculated last.
    int outlineSeg[PLAN_COUNT][MAX_FLOORS][OUTLINE_SEG_MAX][5];
    int outlineSegCount[MAX_FLOORS];

    // The outermost wall over each grid cell of each side (0 smallest Y over an X cell, 1 largest Y, 2 smallest X
    // over a Y cell, 3 largest X): its grid index (400 or 0 where no wall covers the cell) and its KabeKind (-1).
    int edgeKabeIndex[4][PLAN_COUNT][MAX_FLOORS][EDGE_CELLS];
    int edgeKabeKind[4][PLAN_COUNT][MAX_FLOORS][EDGE_CELLS];

    // Floor sums of the diagnosis per direction and loading variant ([0] X, [1] Y), with their snow twins.
    double wallAmount[2][3][3][LOAD_VARIANTS];     // 存在壁量: law multipliers × projected lengths, m
    double sumL[2][3][3][LOAD_VARIANTS];           // ΣLx, ΣLy: stiffness sums
    double sumLMoment[2][3][3][LOAD_VARIANTS];     // ΣLy·x, ΣLx·y
    double rigidityCentre[2][3][3][LOAD_VARIANTS]; // 剛心 xs, ys, m from the first main lines
    double eccentricity[2][3][3][LOAD_VARIANTS];   // ex, ey, m
    double torsionI[2][3][3][LOAD_VARIANTS];       // ΣLy·x'², ΣLx·y'² about the centre of rigidity
    double kr[3][3][LOAD_VARIANTS];                // ねじり剛性 Kr
    double elasticRadius[2][3][3][LOAD_VARIANTS];  // 弾力半径 rex, rey, m
    double fep[2][3][3][LOAD_VARIANTS];
    double sumLSnow[2][3][3][LOAD_VARIANTS];
    double sumLMomentSnow[2][3][3][LOAD_VARIANTS];
    double rigidityCentreSnow[2][3][3][LOAD_VARIANTS];
    double eccentricitySnow[2][3][3][LOAD_VARIANTS];
    double torsionISnow[2][3][3][LOAD_VARIANTS];
    double krSnow[3][3][LOAD_VARIANTS];
    double elasticRadiusSnow[2][3][3][LOAD_VARIANTS];
    double fepSnow[2][3][3][LOAD_VARIANTS];

    // Quarter method: wall amount in the four strips (walls only), m.
    double regionWallAmount[QUARTER_SIDES][3][3];
    // Rigidity ratio: stiffness per required strength by variant, its mean over the floors by case, Rs and the
    // snow twins (fs itself stands with the floor sums above).
    double lQr[2][3][3][LOAD_VARIANTS];
    double lQrMean[2][3][SCORE_CASES];
    double rs[2][3][3][SCORE_CASES];
    double lQrSnow[2][3][3][LOAD_VARIANTS];
    double lQrMeanSnow[2][3][SCORE_CASES];
    double rsSnow[2][3][3][SCORE_CASES];
    double fsSnow[2][3][3][SCORE_CASES];
};
