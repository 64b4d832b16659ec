// Column strength for the column method.
#include "engine/HashiraStrength.h"

#include <cmath>
#include <utility>

#include "engine/EngineMath.h"
#include "engine/HashiraNodes.h"
#include "engine/KabeStrength.h"
#include "engine/MinDouble.h"
#include "engine/RegionWeights.h"
#include "state/EvalResults.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// Lengths and element strengths are kept in thousandths; sums of them may fall an ulp short of a class bound or of
// the 1.2 m width, which must not drop the column into the lower table. The margin is far below a thousandth.
constexpr double BOUND_MARGIN = 1e-9;
constexpr double WIDE_OPENING = 1.2; // m: the wide tables from here on

// Y section of a column: 0 "＝X方向" takes the X section, k the section k − 1.
int SectionY(const HashiraRec& h) {
    return h.danmenY == 0 ? h.danmenX : h.danmenY - 1;
}

// At least 120 mm in some direction: such a column carries the walls beside it.
bool CarriesOpening(const HashiraRec& h) {
    return h.danmenX != 0 || h.danmenY > 1;
}

// The element sums of an opening wall: mud wall and both faces, each face on its furring. Braces do not count.
struct ElementSums {
    double s, k;
};
ElementSums OpeningElements(const Model& m, const KabeRec& w) {
    const YousoRec* tsuchi = TableRow(m.tsuchiYouso, w.tsuchi);
    const MenzaiYousoRec* face1 = TableRow(m.menzaiYouso, w.menzai1);
    const MenzaiYousoRec* face2 = TableRow(m.menzaiYouso, w.menzai2);
    const double s1 = FurringStrength(face1 ? face1->tairyoku : 0.0, w.luDoubuchi);
    const double s2 = FurringStrength(face2 ? face2->tairyoku : 0.0, w.rdDoubuchi);
    const double k1 = FurringStiffness(face1 ? face1->gousei : 0.0, w.luDoubuchi);
    const double k2 = FurringStiffness(face2 ? face2->gousei : 0.0, w.rdDoubuchi);
    return {(tsuchi ? tsuchi->tairyoku : 0.0) + s1 + s2, (tsuchi ? tsuchi->gousei : 0.0) + k1 + k2};
}

// The smallest element sums of the opening walls of one kind meeting a column in one direction.
void KeepSmallest(double& tairyoku, double& gousei, const ElementSums& e) {
    if (tairyoku == 0.0) {
        tairyoku = e.s;
        gousei = e.k;
    } else {
        tairyoku = MinDouble(tairyoku, e.s);
        gousei = MinDouble(gousei, e.k);
    }
}

// A 戸 wall counts on the hanging-wall side (tare), a 窓 wall on the waist-wall side (koshi); each column at its
// ends takes half its projections as width.
void AddOpeningWall(HashiraKeisanRec& c, bool door, const KabeKeisanRec& wall, const ElementSums& e) {
    double& lenX = door ? c.tareLenX : c.koshiLenX;
    double& lenY = door ? c.tareLenY : c.koshiLenY;
    lenX += wall.hashiraDx / 2;
    lenY += wall.hashiraDy / 2;
    if (wall.hashiraDx != 0.0)
        KeepSmallest(door ? c.tareTairyokuX : c.koshiTairyokuX, door ? c.tareGouseiX : c.koshiGouseiX, e);
    if (wall.hashiraDy != 0.0)
        KeepSmallest(door ? c.tareTairyokuY : c.koshiTairyokuY, door ? c.tareGouseiY : c.koshiGouseiY, e);
}

// Pass 1: bearing-wall ends, and the widths and element sums of the opening walls at each column.
void MarkWalls(const Model& m, int p, int f, const StrengthResults& r, const HashiraNodes& nodes,
               HashiraKeisanRec* cols) {
    const int columns = UsedCount(m.hashiraCount[p][f], MAX_HASHIRA);
    for (int i = 0; i < UsedCount(m.kabeCount[p][f], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[p][f][i];
        if (w.tairyokunashi == 1 || !KabeOnGrid(w))
            continue;
        const KabeKeisanRec& rec = r.kabeKeisan[p][f][i][KABE_CASE_BOTH];
        if (w.shurui == KABE_MUKAIKOU) {
            // A bearing wall (its projection carries strength only between columns) marks the first column at
            // each end.
            for (const auto& [x, y] : {std::pair{w.x1, w.y1}, std::pair{w.x2, w.y2}}) {
                const int k = nodes.First(x, y);
                if (k < 0)
                    continue;
                if (rec.strengthDx > 0.0)
                    cols[k].kabeTanX = 1;
                if (rec.strengthDy > 0.0)
                    cols[k].kabeTanY = 1;
            }
        } else if (w.shurui == KABE_MADO || w.shurui == KABE_TO) {
            const ElementSums e = OpeningElements(m, w);
            if (!(e.s > 0.0) || columns == 0)
                continue;
            auto visit = [&](int x, int y) {
                for (int k : nodes.At(x, y))
                    if (CarriesOpening(m.hashira[p][f][k]))
                        AddOpeningWall(cols[k], w.shurui == KABE_TO, rec, e);
            };
            visit(w.x1, w.y1);
            if (w.x2 != w.x1 || w.y2 != w.y1) // a column at both ends of a wall without length counts it once
                visit(w.x2, w.y2);
        }
    }
}

// The combined value of the 戸 and 窓 sides of one quantity, by the column combination setting: 0 the smaller of
// the sides that carry, 1 the larger, 2 their sum.
double Combine(int mode, double tare, double koshi) {
    switch (mode) {
    case 0:
        if (tare == 0.0)
            return koshi;
        if (koshi == 0.0)
            return tare;
        return MinDouble(tare, koshi);
    case 1:
        return MaxDouble(tare, koshi);
    case 2:
        return tare + koshi;
    default:
        return 0.0;
    }
}

// Pass 2: the table values of each qualifying pair, then the combination.
void ColumnValues(const Model& m, const Overview& o, int p, int f, HashiraKeisanRec* cols) {
    for (int k = 0; k < UsedCount(m.hashiraCount[p][f], MAX_HASHIRA); ++k) {
        const HashiraRec& h = m.hashira[p][f][k];
        if (h.danmenX == 0 && SectionY(h) == 0)
            continue;
        HashiraKeisanRec& c = cols[k];
        struct Pair {
            double width, sum;
            int section, kabeTan;
            HashiraOpeningKind kind;
            double &strength, &stiffness;
        };
        const Pair pairs[4] = {
            {c.tareLenX, c.tareTairyokuX, h.danmenX, c.kabeTanX, HASHIRA_TARE, c.tareStrengthX, c.tareStiffnessX},
            {c.tareLenY, c.tareTairyokuY, SectionY(h), c.kabeTanY, HASHIRA_TARE, c.tareStrengthY, c.tareStiffnessY},
            {c.koshiLenX, c.koshiTairyokuX, h.danmenX, c.kabeTanX, HASHIRA_KOSHI, c.koshiStrengthX, c.koshiStiffnessX},
            {c.koshiLenY, c.koshiTairyokuY, SectionY(h), c.kabeTanY, HASHIRA_KOSHI, c.koshiStrengthY,
             c.koshiStiffnessY},
        };
        for (const Pair& q : pairs) {
            if (!(q.width > 0.0) || q.kabeTan != 0)
                continue;
            HashiraTableEntry(o.shindanHou, q.kind, q.width, q.section, HashiraStrengthClass(q.sum), q.strength,
                              q.stiffness, c.hashiraOre);
        }
        const int mode = o.hashiraCombineMode;
        c.strengthX = Combine(mode, c.tareStrengthX, c.koshiStrengthX);
        c.strengthY = Combine(mode, c.tareStrengthY, c.koshiStrengthY);
        c.stiffnessX = Combine(mode, c.tareStiffnessX, c.koshiStiffnessX);
        c.stiffnessY = Combine(mode, c.tareStiffnessY, c.koshiStiffnessY);
    }
}

} // namespace

int HashiraStrengthClass(double sum) {
    const double t = std::trunc(sum - 1.0 + BOUND_MARGIN);
    if (!(t > 0.0))
        return 0;
    return t >= HASHIRA_CLASSES - 1 ? HASHIRA_CLASSES - 1 : static_cast<int>(t);
}

void HashiraTableEntry(int shindanHou, HashiraOpeningKind kind, double width, int section, int classN, double& strength,
                       double& stiffness, int& ore) {
    if (section < 0 || section >= HASHIRA_SECTIONS || classN < 0 || classN >= HASHIRA_CLASSES)
        return;
    const bool wide = width >= WIDE_OPENING - BOUND_MARGIN;
    if (shindanHou == 2) {
        const int table = (kind == HASHIRA_TARE ? 0 : 2) + (wide ? 1 : 0);
        double v = HASHIRA_TAIRYOKU[table][section][classN];
        if (v < 0.0) {
            ore = 1;
            v = -v;
        }
        strength += v;
        stiffness += v;
        return;
    }
    // The precise method (精密診断法1) would read tables 4..15 by the wood, zaishu (0 杉, 1 檜, 2 欅), and their
    // stiffness twins 16..27. Their values are not held, so its columns add nothing rather than a guess.
}

void ClearHashiraStrength(const Model& m, int plan, EvalResults& ev) {
    if (!OnPlan(plan))
        return;
    for (int f = 0; f < MAX_FLOORS; ++f)
        for (int k = 0; k < UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA); ++k) {
            HashiraKeisanRec& c = ev.hashiraKeisan[plan][f][k];
            for (double* v :
                 {&c.tareLenX,       &c.tareLenY,       &c.tareTairyokuX,  &c.tareTairyokuY,   &c.tareGouseiX,
                  &c.tareGouseiY,    &c.koshiLenX,      &c.koshiLenY,      &c.koshiTairyokuX,  &c.koshiTairyokuY,
                  &c.koshiGouseiX,   &c.koshiGouseiY,   &c.tareStrengthX,  &c.tareStrengthY,   &c.tareStiffnessX,
                  &c.tareStiffnessY, &c.koshiStrengthX, &c.koshiStrengthY, &c.koshiStiffnessX, &c.koshiStiffnessY,
                  &c.strengthX,      &c.strengthY,      &c.stiffnessX,     &c.stiffnessY})
                *v = 0.0;
            c.hashiraOre = c.kabeTanX = c.kabeTanY = 0;
        }
}

void CalcHashiraStrength(const Model& m, const Overview& o, int plan, const StrengthResults& r, EvalResults& ev) {
    if (!OnPlan(plan))
        return;
    for (int f = 0; f < StoreyCount(m, plan); ++f) {
        if (UsedCount(m.kabeCount[plan][f], MAX_KABE) == 0)
            continue;
        const HashiraNodes nodes(m.hashira[plan][f], UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA));
        MarkWalls(m, plan, f, r, nodes, ev.hashiraKeisan[plan][f]);
        ColumnValues(m, o, plan, f, ev.hashiraKeisan[plan][f]);
    }
}
