// The per-wall phase of the diagnosis.
#include "engine/KabeCaseStrength.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"
#include "engine/KabeLists.h"
#include "engine/KabeStrength.h"
#include "engine/ReductionTables.h"
#include "grid/CalcDesumi.h"
#include "grid/Toorishin.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// Shindan methods 2 and 3 both count as the general method here; it decides the fixed opening
// strength, the stiffness equal to strength and the rekka factor of 1.
bool GeneralMethod(const Overview& o) {
    return o.shindanHou == 2 || o.shindanHou == 3;
}

// Whether a through column stands on the line from node `from` outwards to `to` (both included), or with
// setsugouRefine 0 whether the outermost node with any code there holds one.
template <class At> bool ThroughColumnBeyond(const Overview& o, int from, int to, At&& at) {
    // `from` is the wall's end and `to` the floor-range bound past it, so the walk always heads
    // outward from the wall, whichever bound that is.
    const int step = to >= from ? 1 : -1;
    // With refinement on, every node from the wall end outward is checked, and the first through
    // column found decides.
    if (o.setsugouRefine == 1) {
        for (int k = from;; k += step) {
            if (DesumiThroughColumn(at(k)))
                return true;
            if (k == to)
                return false;
        }
    }
    // Any code stops the look here, 16 too (a node under a floor region where no column stands): the previous
    // format's rule, kept as it was so that its files keep their joint classes.
    for (int k = to;; k -= step) {
        if (at(k) != 0)
            return DesumiThroughColumn(at(k));
        if (k == from)
            return false;
    }
}

} // namespace

// Returns the joint class of wall i. An off-grid wall gets 3. Otherwise it is 2 minus the smaller
// DesumiKanamono of the two end nodes; any result but 2 is returned as it stands (ends giving 1
// and 2: 2 − 1 = 1). At 2, the wall keeps 2 only when a through column is found past both ends,
// else 3.
int CalcSetsugou(const Model& m, const Overview& o, const GridState& grid, const KabeFloor& kf, int i) {
    const KabeRec& w = m.kabe[kf.plan][kf.floor][i];
    if (!OnGrid(w.x1) || !OnGrid(w.y1) || !OnGrid(w.x2) || !OnGrid(w.y2))
        return 3;
    const auto& map = grid.desumiMap[kf.plan][kf.floor];
    const int setsugou = 2 - std::min(DesumiKanamono(map[w.x1][w.y1]), DesumiKanamono(map[w.x2][w.y2]));
    if (setsugou != 2)
        return setsugou;
    const int p = kf.plan, f = kf.floor;
    // The floor range holds min X, max X, min Y and max Y at indices 0..3, clamped to the grid, so
    // the outward looks never index past the map.
    const int minX = std::max(grid.floorRange[0][p][f], 0), maxX = std::min(grid.floorRange[1][p][f], GRID_LINES - 1);
    const int minY = std::max(grid.floorRange[2][p][f], 0), maxY = std::min(grid.floorRange[3][p][f], GRID_LINES - 1);
    bool a = false, b = false;
    // A wall along X looks left from its smaller end and right from its larger one. An end already
    // outside the floor range finds nothing on that side.
    if (w.y1 == w.y2) {
        const int x1 = std::min(w.x1, w.x2), x2 = std::max(w.x1, w.x2);
        auto at = [&](int x) { return map[x][w.y1]; };
        a = x1 >= minX && ThroughColumnBeyond(o, x1, minX, at);
        b = x2 <= maxX && ThroughColumnBeyond(o, x2, maxX, at);
    } else if (w.x1 == w.x2) {
        const int y1 = std::min(w.y1, w.y2), y2 = std::max(w.y1, w.y2);
        auto at = [&](int y) { return map[w.x1][y]; };
        a = y1 >= minY && ThroughColumnBeyond(o, y1, minY, at);
        b = y2 <= maxY && ThroughColumnBeyond(o, y2, maxY, at);
    } else {
        // An oblique wall cannot be walked along grid lines, so its own end codes are checked
        // first, and otherwise a collinear wall meeting that end is traced on to a column.
        const KabeEnds& wi = kf.ends[i];
        a = DesumiThroughColumn(map[wi.sx][wi.sy]);
        b = DesumiThroughColumn(map[wi.ex][wi.ey]);
        // The line continues through collinear walls to a through column somewhere beyond.
        if (!a)
            kf.ForEachAt(wi.sx, wi.sy, [&](int j) {
                const KabeEnds& k = kf.ends[j];
                if (j != i && k.ex == wi.sx && k.ey == wi.sy && SlopesMatch(wi.slope, k.slope))
                    a = TraceKabeToHashira(kf, grid, j, 1, k.sx, k.sy, k.ex, k.ey, k.slope) == 1;
                return a;
            });
        if (!b)
            kf.ForEachAt(wi.ex, wi.ey, [&](int j) {
                const KabeEnds& k = kf.ends[j];
                if (j != i && k.sx == wi.ex && k.sy == wi.ey && SlopesMatch(wi.slope, k.slope))
                    b = TraceKabeToHashira(kf, grid, j, 2, k.sx, k.sy, k.ex, k.ey, k.slope) == 1;
                return b;
            });
    }
    return a && b ? 2 : 3;
}

// Foundation kind for ground-floor wall i. In the general method on the GENKYOU plan without
// per-wall foundations, the overview's kind applies to all walls. Otherwise the first foundation
// record in index order whose line and box hold both wall ends gives its shurui; failing that,
// kisoShu.
int CalcKiso(const Model& m, const Overview& o, int plan, int i) {
    if (o.kisoKobetsu == 0 && GeneralMethod(o) && plan == GENKYOU)
        return o.kisoShu;
    const KabeRec& w = m.kabe[plan][0][i];
    if (!OnGrid(w.x1) || !OnGrid(w.y1) || !OnGrid(w.x2) || !OnGrid(w.y2))
        return o.kisoShu;
    for (int k = 0; k < UsedCount(m.kisoCount[plan][0], MAX_KISO); ++k) {
        const KisoRec& f = m.kiso[plan][0][k];
        if (!OnGrid(f.x1) || !OnGrid(f.y1) || !OnGrid(f.x2) || !OnGrid(f.y2))
            continue;
        auto onLine = [&](int x, int y) {
            const double ax = GridX(m, f.x1), ay = GridY(m, f.y1), bx = GridX(m, f.x2), by = GridY(m, f.y2);
            const double px = GridX(m, x), py = GridY(m, y);
            // The cross product of AB and AP in grid coordinates, tested against 0.0001, takes a
            // node as on the line. With A(0,0), B(2,0) and P(1,0.00001) it is 0.00002, so P counts
            // as on the line.
            return std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) < 0.0001;
        };
        // The product is at most 0 exactly when e lies between f1 and f2 inclusive, in either
        // order. For e=3, f1=5, f2=1 it is (−2)(2)=−4.
        auto within = [](int e, int f1, int f2) { return (e - f1) * (e - f2) <= 0; };
        if (onLine(w.x1, w.y1) && onLine(w.x2, w.y2) && within(w.x1, f.x1, f.x2) && within(w.x2, f.x1, f.x2) &&
            within(w.y1, f.y1, f.y2) && within(w.y2, f.y1, f.y2))
            return f.shurui;
    }
    return o.kisoShu;
}

// Fills every load-variant block of wall i, plus its snow blocks when a snow depth is set. The
// KABE_CASE_BOTH block holds the shared values: joint class, opening factor, foundation and the
// projections. The other blocks differ only in the brace direction used for strength.
void CalcKabeCases(const Model& m, const Overview& o, const GridState& grid, const KabeFloor& kf, int i,
                   StrengthResults& r) {
    const int plan = kf.plan, floor = kf.floor;
    const KabeRec& w = m.kabe[plan][floor][i];
    KabeKeisanRec(&blocks)[LOAD_VARIANTS] = r.kabeKeisan[plan][floor][i];
    KabeKeisanSnowRec(&snow)[LOAD_VARIANTS] = r.kabeKeisanSnow[plan][floor][i];
    KabeKeisanRec& wall = blocks[KABE_CASE_BOTH];
    const bool onGrid = KabeOnGrid(w);

    // The signs of the wall as entered choose the brace tables of the two senses of loading.
    const double deltaX = onGrid ? GridX(m, w.x2) - GridX(m, w.x1) : 0.0;
    const double deltaY = onGrid ? GridY(m, w.y2) - GridY(m, w.y1) : 0.0;
    // Variant 0 takes direction 0, variants 1–2 the two X senses and 3–4 the two Y senses. For a
    // wall entered with x2 < x1, variant 1 gets table 2 and variant 2 gets table 1.
    const int direction[LOAD_VARIANTS] = {0, deltaX >= 0 ? 1 : 2, deltaX < 0 ? 1 : 2, deltaY >= 0 ? 1 : 2,
                                          deltaY < 0 ? 1 : 2};

    wall.setsugou = CalcSetsugou(m, o, grid, kf, i);

    // The low three bits give the class within the kind, as the joined-length pass keeps it; the
    // kind itself (kabeClass / 8) plays no part here.
    const int cls = wall.kabeClass % 8;
    const bool opening = cls != KABE_CLASS_MUKAIKOU && cls != KABE_CLASS_ZENKAIKOU;
    double openingFactor = KAIKOU_KEISU[cls];
    bool fixedStrength = false;
    if (opening) {
        if (GeneralMethod(o)) {
            // A wall with an opening counts a fixed strength in the general method, and nothing when the columns
            // or another rule carry its share.
            if (o.houhou == 0 && o.qeHou == 0) {
                // The table strength KAIKOU_TAIRYOKU[cls] replaces the element strength, with
                // factor 1. A wall without elements gets factor 0 when yousoNashiZero is set.
                openingFactor = wall.hasElements == 1 || o.yousoNashiZero == 0 ? 1.0 : 0.0;
                fixedStrength = true;
            } else {
                openingFactor = 0.0;
            }
        } else {
            // In the precise method the opening coefficient is spread over the joined length from
            // the joining pass.
            openingFactor = SafeDiv(KAIKOU_KEISU_SEIMITSU[cls], wall.joinedLength);
        }
    }
    wall.openingFactor = openingFactor;

    for (int k = 0; k < LOAD_VARIANTS; ++k) {
        KabeKeisanRec& b = blocks[k];
        const KabeYouso a = KabeYousoOf(w, wall.length, direction[k], floor, wall.faceFlag1, wall.faceFlag2);
        double s = CalcKabeStrength(m, o, plan, a);
        b.strength = s;
        b.bairitsu = CalcKabeBairitsu(m, o, plan, a);
        // The general method has no separate stiffness, so stiffness copies strength.
        b.stiffness = GeneralMethod(o) ? s : CalcKabeStiffness(m, o, plan, a);
        if (fixedStrength)
            b.strength = b.stiffness = KAIKOU_TAIRYOKU[cls];
        const double v = b.strength * openingFactor;
        // Both classes use the opened strength v. With v = 4.5, classTop is 2 (≥4.0) and
        // classLower is 2 (≥3.0, <5.0).
        b.classTop = v >= 6.0 ? 3 : v >= 4.0 ? 2 : v >= 2.5 ? 1 : 0;
        b.classLower = v >= 7.0 ? 4 : v >= 5.0 ? 3 : v >= 3.0 ? 2 : v >= 2.0 ? 1 : 0;
    }

    // Only floor 0 stands on foundations; upper floors record 0.
    wall.kiso = floor == 0 ? CalcKiso(m, o, plan, i) : 0;

    const auto& map = grid.desumiMap[plan][floor];
    const int code1 = onGrid ? map[w.x1][w.y1] : 0, code2 = onGrid ? map[w.x2][w.y2] : 0;
    const bool withSnow = o.snowDepth != 0.0;
    // toX and toY are the wall's direction cosines, so stiffness is scaled twice by direction,
    // while strength is scaled once by the projection.
    const double toX = SafeDiv(wall.dx, wall.length), toY = SafeDiv(wall.dy, wall.length);
    const double diagonal = wall.dx - wall.dy;
    for (int k = 0; k < LOAD_VARIANTS; ++k) {
        KabeKeisanRec& b = blocks[k];
        const double v = b.strength * openingFactor;
        const ReductionInput in{v,     wall.setsugou, wall.kiso,    floor,         m.kaisuu[plan],
                                code1, code2,         o.shindanHou, o.desumiAsTop, o.reductionBlend};
        b.reductionFactor = CalcReductionFactor(in);
        // The deterioration factor is read by endsUnderFloor row and classTop + 4·rekka column.
        // For classTop 2 and rekka 1 that is column 6.
        if (GeneralMethod(o) || v < 1.0)
            b.rekkaFactor = 1.0;
        else if (wall.endsUnderFloor >= 0 && wall.endsUnderFloor <= 1 && w.rekka >= REKKA_ARI && w.rekka <= REKKA_NASHI)
            b.rekkaFactor = REKKA_KEISU[wall.endsUnderFloor][b.classTop + 4 * w.rekka];
        else
            b.rekkaFactor = 0.0; // a deterioration kind outside the table: the wall counts nothing
        // The harsher of the reduction and deterioration factors is applied, both in plain and in
        // snow loading.
        b.appliedFactor = b.reductionFactor <= b.rekkaFactor ? b.reductionFactor : b.rekkaFactor;
        b.reducedStrength = b.strength * b.appliedFactor * openingFactor;
        b.reducedStiffness = b.stiffness * b.appliedFactor * openingFactor;
        b.strengthX = wall.strengthDx * b.reducedStrength;
        b.strengthY = wall.strengthDy * b.reducedStrength;
        b.bairitsuX = wall.strengthDx * b.bairitsu;
        b.bairitsuY = wall.strengthDy * b.bairitsu;
        b.stiffnessX = toX * wall.strengthDx * b.reducedStiffness;
        b.stiffnessY = toY * wall.strengthDy * b.reducedStiffness;
        KabeKeisanSnowRec& sb = snow[k];
        if (withSnow) {
            // Snow changes only the reduction factor; the deterioration factor of the plain block
            // is reused.
            sb.reductionFactor = CalcReductionFactorSnow(in, o.snowDepth);
            sb.appliedFactor = sb.reductionFactor <= b.rekkaFactor ? sb.reductionFactor : b.rekkaFactor;
            sb.reducedStrength = b.strength * sb.appliedFactor * openingFactor;
            sb.reducedStiffness = b.stiffness * sb.appliedFactor * openingFactor;
            sb.strengthX = wall.strengthDx * sb.reducedStrength;
            sb.strengthY = wall.strengthDy * sb.reducedStrength;
            sb.stiffnessX = toX * wall.strengthDx * sb.reducedStiffness;
            sb.stiffnessY = toY * wall.strengthDy * sb.reducedStiffness;
        }
        // Unless oblique walls count both ways, a wall counts only in its dominant direction (both at 45°).
        if (o.nanameKabe == 0) {
            // diagonal = dx − dy: dx 1.0 and dy 2.0 give −1.0, so the X values are dropped. Within
            // 1e-8 of 45° both directions are kept.
            if (diagonal < -1e-8) {
                b.strengthX = b.bairitsuX = b.stiffnessX = 0.0;
                if (withSnow)
                    sb.strengthX = sb.stiffnessX = 0.0;
            } else if (diagonal > 1e-8) {
                b.strengthY = b.bairitsuY = b.stiffnessY = 0.0;
                if (withSnow)
                    sb.strengthY = sb.stiffnessY = 0.0;
            }
        }
    }
}
