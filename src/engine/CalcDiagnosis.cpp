// Phases of the diagnosis that prepare every wall: brace codes at the wall ends, wall classes, outer sides,
// elements present, geometry with end columns, face flags and joined lengths (the floor outline is KabeOutline).
#include "engine/CalcDiagnosis.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>

#include "engine/EngineMath.h"
#include "engine/FloorSums.h"
#include "engine/HashiraStrength.h"
#include "engine/JoinedLengths.h"
#include "engine/KabeCaseStrength.h"
#include "engine/KabeLists.h"
#include "engine/KabeOutline.h"
#include "engine/KabeStrength.h"
#include "engine/QuarterSums.h"
#include "grid/CalcDesumi.h"
#include "grid/Toorishin.h"
#include "model/YukaKindTable.h"
#include "state/Document.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

KabeKeisanRec& WallRec(StrengthResults& r, int plan, int floor, int i) {
    return r.kabeKeisan[plan][floor][i][KABE_CASE_BOTH];
}

void Raise(int& slot, int code) {
    if (code > slot)
        slot = code;
}

// 無開口, 窓, 戸, 全開口 → 0, 1, 4, 7. A kind outside the table is taken as a full opening: it carries nothing.
int KindClass(int shurui) {
    constexpr int CLASS_OF_KIND[4] = {0, 1, 4, 7};
    return shurui >= KABE_MUKAIKOU && shurui <= KABE_ZENKAIKOU ? CLASS_OF_KIND[shurui] : KABE_CLASS_ZENKAIKOU;
}

} // namespace

void MarkKabeTanbu(const Model& m, int plan, int floor, StrengthResults& r) {
    auto& tanbu = r.kabeTanbu[plan][floor];
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        if (w.suji <= 1 || !KabeOnGrid(w) || (w.x1 == w.x2 && w.y1 == w.y2))
            continue;
        const SujiPick pick = SujiRow(w.suji, w.tanbu);
        if (pick.row < 0)
            continue;
        const int level = SUJI_LEVEL[pick.row] + (w.tasuki == 1 ? 1 : 0);
        const int a = 2 * level + 1;               // first point
        const int b = 2 * (level / 2) + level + 2; // second point; a cross brace gives a at both
        IncludeNodes(r.kabeTanbuUsed[plan][floor], std::min(w.x1, w.x2), std::max(w.x1, w.x2), std::min(w.y1, w.y2),
                     std::max(w.y1, w.y2));
        if (w.x1 != w.x2) { // along X, or oblique by its X order
            const bool rightward = w.x1 < w.x2;
            Raise(tanbu[w.x1][w.y1][rightward ? 1 : 0], a);
            Raise(tanbu[w.x2][w.y2][rightward ? 0 : 1], b);
        }
        if (w.y1 != w.y2) { // along Y, or oblique by its Y order
            const bool upward = w.y1 < w.y2;
            Raise(tanbu[w.x1][w.y1][upward ? 3 : 2], a);
            Raise(tanbu[w.x2][w.y2][upward ? 2 : 3], b);
        }
    }
}

void ClassifyKabe(const Model& m, int plan, int floor, StrengthResults& r) {
    const OutlineSearch outline(m, r, plan, floor);
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        const bool exterior = KabeOnGrid(w) && outline.LiesAlong(w);
        WallRec(r, plan, floor, i).kabeClass = KindClass(w.shurui) + (exterior ? 0 : KABE_CLASS_NAIHEKI);
    }
}

void CalcOuterSides(const Model& m, const GridState& grid, int plan, int floor, StrengthResults& r) {
    int(&index)[4][3][3][EDGE_CELLS] = r.edgeKabeIndex;
    int(&kind)[4][3][3][EDGE_CELLS] = r.edgeKabeKind;
    for (int c = 0; c < EDGE_CELLS; ++c) {
        index[0][plan][floor][c] = EDGE_CELLS;
        index[1][plan][floor][c] = 0;
        index[2][plan][floor][c] = EDGE_CELLS;
        index[3][plan][floor][c] = 0;
        for (int s = 0; s < 4; ++s)
            kind[s][plan][floor][c] = -1;
    }
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        if (!KabeOnGrid(w))
            continue;
        const int ix1 = std::min(w.x1, w.x2), ix2 = std::max(w.x1, w.x2);
        const int iy1 = std::min(w.y1, w.y2), iy2 = std::max(w.y1, w.y2);
        auto mark = [&](int lowSide, int highSide, int from, int to, int lo, int hi) {
            for (int c = from; c < to; ++c) {
                if (lo <= index[lowSide][plan][floor][c]) {
                    index[lowSide][plan][floor][c] = lo;
                    kind[lowSide][plan][floor][c] = w.shurui;
                }
                if (index[highSide][plan][floor][c] <= hi) {
                    index[highSide][plan][floor][c] = hi;
                    kind[highSide][plan][floor][c] = w.shurui;
                }
            }
        };
        if (ix1 != ix2)
            mark(0, 1, ix1, ix2, iy1, iy2);
        if (iy1 != iy2)
            mark(2, 3, iy1, iy2, ix1, ix2);
    }
    auto sum = [&](int side, int from, int to, const double* grid) {
        double covered = 0.0, solid = 0.0;
        for (int c = std::max(from, 0); c < std::min(to, GRID_LINES - 1); ++c) {
            const int k = kind[side][plan][floor][c];
            if (k == -1)
                continue;
            const double width = grid[c + 1] - grid[c];
            covered += width;
            if (k == KABE_MUKAIKOU)
                solid += width;
        }
        r.edgeLength[side][plan][floor] = covered;
        r.edgeLengthSolid[side][plan][floor] = solid;
    };
    sum(0, grid.dataRange[0], grid.dataRange[1], m.toorishinX);
    sum(1, grid.dataRange[0], grid.dataRange[1], m.toorishinX);
    sum(2, grid.dataRange[2], grid.dataRange[3], m.toorishinY);
    sum(3, grid.dataRange[2], grid.dataRange[3], m.toorishinY);
}

void MarkHasElements(const Model& m, int plan, int floor, StrengthResults& r) {
    // 不明 (row 1) is an element of the present state only; a retrofit counts what it names.
    const int least = plan == GENKYOU ? 1 : 2;
    for (int i = 0; i < UsedCount(m.kabeCount[plan][floor], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        const bool any = w.suji >= least || w.tsuchi >= least || w.menzai1 >= least || w.menzai2 >= least;
        WallRec(r, plan, floor, i).hasElements = any ? 1 : 0;
    }
}

void CalcKabeGeometry(const Model& m, const Overview& o, const GridState& grid, const KabeFloor& kf,
                      StrengthResults& r) {
    const int plan = kf.plan, floor = kf.floor;
    const int n = kf.count;
    const auto& map = grid.desumiMap[plan][floor];

    // Nodes where a column of the floor stands.
    std::bitset<GRID_LINES * GRID_LINES> column;
    for (int k = 0; k < UsedCount(m.hashiraCount[plan][floor], MAX_HASHIRA); ++k) {
        const HashiraRec& h = m.hashira[plan][floor][k];
        if (OnGrid(h.x) && OnGrid(h.y))
            column.set(static_cast<std::size_t>(h.x * GRID_LINES + h.y));
    }
    auto codeAt = [&](int x, int y) {
        return column.test(static_cast<std::size_t>(x * GRID_LINES + y)) ? map[x][y] : 0;
    };

    // First the geometry and end columns of every wall, so that the joined lengths below read this run's values.
    unsigned char noColumn[MAX_KABE] = {};
    int firstClass[MAX_KABE];
    for (int i = 0; i < n; ++i) {
        KabeKeisanRec& rec = WallRec(r, plan, floor, i);
        const KabeEnds& k = kf.ends[i];
        firstClass[i] = rec.kabeClass;
        const double len = std::sqrt(k.dx * k.dx + k.dy * k.dy);
        rec.strengthDx = rec.dx = rec.hashiraDx = std::fabs(k.dx);
        rec.strengthDy = rec.dy = rec.hashiraDy = std::fabs(k.dy);
        rec.length = rec.effectiveLength = len;
        const int codeS = k.onGrid ? codeAt(k.sx, k.sy) : 0;
        const int codeE = k.onGrid ? codeAt(k.ex, k.ey) : 0;
        if (!DesumiHoldsColumn(codeS) || !DesumiHoldsColumn(codeE)) {
            noColumn[i] = 1;
            rec.strengthDx = rec.strengthDy = rec.effectiveLength = 0.0;
        }
        rec.endsUnderFloor = DesumiUnderRegion(codeS) && DesumiUnderRegion(codeE) ? 1 : 0;
    }

    // A short wall continuing a solid wall of the same face counts that face.
    for (int i = 0; i < n; ++i) {
        KabeKeisanRec& rec = WallRec(r, plan, floor, i);
        rec.faceFlag1 = rec.faceFlag2 = 0;
        const KabeEnds& w = kf.ends[i];
        if (rec.length < 0.6 && w.hasLength) {
            const KabeRec& wk = m.kabe[plan][floor][i];
            auto examine = [&](int j) {
                if (j == i || HasOpening(WallRec(r, plan, floor, j).kabeClass))
                    return false;
                const KabeEnds& k = kf.ends[j];
                if (!SlopesMatch(w.slope, k.slope) || rec.length + WallRec(r, plan, floor, j).length < 0.6)
                    return false;
                const KabeRec& jk = m.kabe[plan][floor][j];
                if (jk.menzai1 == wk.menzai1)
                    rec.faceFlag1 |= 1;
                if (jk.menzai2 == wk.menzai2)
                    rec.faceFlag2 |= 2;
                return false;
            };
            kf.ForEachAt(w.sx, w.sy, examine);
            kf.ForEachAt(w.ex, w.ey, examine);
        }
        if (IsFullOpening(firstClass[i]))
            rec.strengthDx = rec.strengthDy = rec.effectiveLength = 0.0;
    }

    // Walls with openings: the joined length along their line, the final class and the 3.0 m cap.
    JoinOpeningWalls(kf, o, firstClass, noColumn, r);
}

void ClearFloorResults(int plan, StrengthResults& r) {
    for (int d = 0; d < 2; ++d)
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int v = 0; v < LOAD_VARIANTS; ++v) {
                for (auto* a :
                     {&r.qw, &r.wallAmount, &r.sumL, &r.rigidityCentre, &r.sumLMoment, &r.torsionI, &r.eccentricity,
                      &r.elasticRadius, &r.re, &r.fep, &r.qwSnow, &r.sumLSnow, &r.rigidityCentreSnow, &r.sumLMomentSnow,
                      &r.torsionISnow, &r.eccentricitySnow, &r.elasticRadiusSnow, &r.reSnow, &r.fepSnow})
                    (*a)[d][plan][f][v] = 0.0;
                r.kr[plan][f][v] = r.krSnow[plan][f][v] = 0.0;
            }
    for (int s = 0; s < QUARTER_SIDES; ++s)
        for (int f = 0; f < MAX_FLOORS; ++f)
            r.pw[s][plan][f] = r.regionWallAmount[s][plan][f] = r.pwSnow[s][plan][f] = 0.0;
}

void CalcDiagnosis(Document& doc, int plan) {
    const Model& m = doc.model;
    const Overview& o = doc.overview;
    const GridState& grid = doc.grid;
    StrengthResults& r = doc.strength;
    if (!OnPlan(plan))
        return;
    const int floors = StoreyCount(m, plan);
    for (int f = 0; f < floors; ++f)
        MarkKabeTanbu(m, plan, f, r);
    AddOutlineSegment(r, plan, -1, 0, 0, 0, 0);
    // The walls of each floor as both passes below walk them: they depend on the walls alone. They live on the
    // stack, so that a pass takes nothing from the heap (each floor's is tens of kilobytes).
    KabeFloor walls[MAX_FLOORS];
    for (int f = 0; f < floors; ++f) {
        walls[f].Build(m, plan, f);
        BuildOutline(m, plan, f, r);
        MergeOutline(m, plan, f, r);
        ClassifyKabe(m, plan, f, r);
        CalcOuterSides(m, grid, plan, f, r);
        MarkHasElements(m, plan, f, r);
        CalcKabeGeometry(m, o, grid, walls[f], r);
    }
    if (o.houhou == 1) {
        ClearHashiraStrength(m, plan, doc.eval);
        CalcHashiraStrength(m, o, plan, r, doc.eval);
    }
    ClearFloorResults(plan, r);

    // Every wall in its loading cases, then the floor's sums and what follows from them. Under the column method
    // the columns count first, on a floor without walls too.
    for (int f = 0; f < floors; ++f) {
        if (o.houhou == 1)
            AddHashiraSums(m, plan, grid, f, r, doc.eval);
        const KabeFloor& kf = walls[f];
        if (kf.count == 0)
            continue;
        for (int i = 0; i < kf.count; ++i) {
            CalcKabeCases(m, o, grid, kf, i, r);
            AddKabeSums(m, o, plan, grid, f, i, r);
        }
        for (int v = 0; v < LOAD_VARIANTS; ++v)
            CalcFloorVariant(m, o, plan, grid, f, v, r, doc.eval);
        if (o.houhou == 1)
            AddHashiraPw(m, o, plan, f, doc.eval, r);
        AddQuarterStrips(m, o, plan, f, r);
    }
    CalcRigidityRatio(m, o, plan, r);
}

DiagnosisCentre KeepDiagnosisCentre(const StrengthResults& r, int plan) {
    DiagnosisCentre c{};
    if (!OnPlan(plan))
        return c;
    for (int d = 0; d < 2; ++d)
        for (int f = 0; f < MAX_FLOORS; ++f)
            c.g[d][f] = r.centreOfMass[d][plan][f];
    return c;
}

void RecalcQrShares(const Model& m, const Overview& o, int plan, const GridState& grid, const DiagnosisCentre& centre,
                    StrengthResults& r) {
    if (!OnPlan(plan))
        return;
    for (int f = 0; f < StoreyCount(m, plan); ++f) {
        if (UsedCount(m.kabeCount[plan][f], MAX_KABE) == 0)
            continue; // a floor without walls has no line shares
        for (int v = 0; v < LOAD_VARIANTS; ++v)
            CalcLineQr(m, o, plan, grid, f, v, centre.g[0][f], centre.g[1][f], r);
    }
    CalcRigidityRatio(m, o, plan, r);
}
