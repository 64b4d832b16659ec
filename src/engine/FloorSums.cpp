// Floor sums, centre of rigidity, eccentricity and torsion.
#include "engine/FloorSums.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"
#include "grid/Toorishin.h"
#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/GridState.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// Factor of a column's strength and stiffness in qw and sumL by its deterioration (0 劣化, 1 部分, 2 なし).
constexpr double HASHIRA_REKKA[3] = {0.0, 0.5, 1.0};

// Position of the first main lines, or of grid line 0 when they are off the grid.
struct Origin {
    // Metre positions of the origin; Y distances are taken as y0 minus GridY, so they grow as
    // GridY falls.
    double x0, y0;
};
// Each axis falls back to 0 on its own when its first main line is off the grid.
Origin OriginOf(const Model& m, const GridState& grid) {
    const int fx = grid.firstMainLine[0], fy = grid.firstMainLine[1];
    return {OnGrid(fx) ? GridX(m, fx) : 0.0, OnGrid(fy) ? GridY(m, fy) : 0.0};
}

// The column terms of one torsion sum about (xs, ys), written into the column's record of the same kind.
template <class Rec>
void ColumnTorsion(const Model& m, int plan, const GridState& grid, int floor, double xs, double ys,
                   const EvalResults& ev, Rec* recs, double& ix, double& iy) {
    // Adds each on-grid column's stiffnessY·dx² to ix and stiffnessX·dy² to iy, where dx and dy
    // are its distances from (xs, ys) in the origin frame; the sums are added to, not reset. No
    // deterioration factor applies here, and stiffness is always read from ev.hashiraKeisan,
    // whichever record array receives the distances.
    const int p = plan;
    const Origin o = OriginOf(m, grid);
    for (int k = 0; k < UsedCount(m.hashiraCount[p][floor], MAX_HASHIRA); ++k) {
        const HashiraRec& h = m.hashira[p][floor][k];
        if (!OnGrid(h.x) || !OnGrid(h.y))
            continue;
        const HashiraKeisanRec& c = ev.hashiraKeisan[p][floor][k];
        Rec& rec = recs[k];
        rec.centreDistX = GridX(m, h.x) - o.x0 - xs;
        rec.centreDistY = o.y0 - GridY(m, h.y) - ys;
        rec.lyXsq = c.stiffnessY * rec.centreDistX * rec.centreDistX;
        rec.lxYsq = c.stiffnessX * rec.centreDistY * rec.centreDistY;
        ix += rec.lyXsq;
        iy += rec.lxYsq;
    }
}

// Elastic radius sqrt(Kr / ΣL); 0 without stiffness. A negative quotient, which only odd library values can give,
// has no radius either.
double Radius(double kr, double sumL) {
    // Example: kr = 50 and sumL = 8 give q = 6.25 and a radius of 2.5; sumL = 0 gives 0 through
    // SafeDiv.
    const double q = SafeDiv(kr, sumL);
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

// Re and Fep of one direction. A radius this small means the floor has no torsional stiffness worth the name: the
// ratio is then taken as none or as the largest by the setting.
void EccentricityRatio(double e, double radius, int tairyokuNashiHenshin, double& re, double& fep) {
    // Any non-zero setting, negative included, takes the largest ratio. Example: e = 0.5 and
    // radius 2.5 give re = 0.2 and fep = 1 / (0.666 + 0.5) ≈ 0.858; re = 0 gives 2, clamped to 1,
    // and re = 99.99 gives about 0.003, raised to 0.5.
    re = radius > 0.00001 ? e / radius : (tairyokuNashiHenshin == 0 ? 0.0 : 99.99);
    fep = 1.0 / (re * 3.33 + 0.5);
    if (fep > 1.0)
        fep = 1.0;
    if (fep < 0.5)
        fep = 0.5;
}

// The stiffness and snow values of a wall's block, read alike for both cases.
struct Stiff {
    // The X stiffness of the variant's X-case block and the Y stiffness of its Y-case block.
    double x, y;
};

// The wall counterpart of ColumnTorsion: the distances of both wall ends from (xs, ys) go into the
// block, and an axis-parallel wall counts its whole term at end 1 only, leaving its end-2 terms as
// they are. Example: s.y = 2 and end 1 lying 3 m from xs give lyXsq1 = 18, or 9 if the wall is
// oblique.
template <class Rec>
void Torsion(const Model& m, const GridState& grid, const KabeRec& w, Rec& block, Stiff s, double xs, double ys,
             double& ix, double& iy) {
    const int fx = grid.firstMainLine[0], fy = grid.firstMainLine[1];
    const double x0 = OnGrid(fx) ? GridX(m, fx) : 0.0, y0 = OnGrid(fy) ? GridY(m, fy) : 0.0;
    block.centreDistX1 = GridX(m, w.x1) - x0 - xs;
    block.centreDistX2 = GridX(m, w.x2) - x0 - xs;
    block.centreDistY1 = y0 - GridY(m, w.y1) - ys;
    block.centreDistY2 = y0 - GridY(m, w.y2) - ys;
    if (GridX(m, w.x1) == GridX(m, w.x2) || GridY(m, w.y1) == GridY(m, w.y2)) {
        block.lyXsq1 = s.y * block.centreDistX1 * block.centreDistX1;
        block.lxYsq1 = s.x * block.centreDistY1 * block.centreDistY1;
        ix += block.lyXsq1;
        iy += block.lxYsq1;
    } else {
        // An oblique wall stands half at each end.
        block.lyXsq1 = s.y * block.centreDistX1 * block.centreDistX1 / 2.0;
        block.lxYsq1 = s.x * block.centreDistY1 * block.centreDistY1 / 2.0;
        block.lyXsq2 = s.y * block.centreDistX2 * block.centreDistX2 / 2.0;
        block.lxYsq2 = s.x * block.centreDistY2 * block.centreDistY2 / 2.0;
        ix += block.lyXsq1 + block.lyXsq2;
        iy += block.lxYsq1 + block.lxYsq2;
    }
}

} // namespace

// Only walls with every end on the grid count. Every sum is added onto what the floor already
// holds, so adding a wall twice counts it twice.
void AddKabeSums(const Model& m, const Overview& o, int plan, const GridState& grid, int floor, int i,
                 StrengthResults& r) {
    const int p = plan;
    const KabeRec& w = m.kabe[p][floor][i];
    if (!KabeOnGrid(w))
        return;
    auto& blocks = r.kabeKeisan[p][floor][i];
    auto& snow = r.kabeKeisanSnow[p][floor][i];
    const int fx = grid.firstMainLine[0], fy = grid.firstMainLine[1];
    const double x0 = OnGrid(fx) ? GridX(m, fx) : 0.0, y0 = OnGrid(fy) ? GridY(m, fy) : 0.0;
    const double endX1 = GridX(m, w.x1) - x0, endX2 = GridX(m, w.x2) - x0;
    const double endY1 = y0 - GridY(m, w.y1), endY2 = y0 - GridY(m, w.y2);
    // Parallel is judged by grid indices here: equal x indices or equal y indices.
    const bool axisParallel = w.x1 == w.x2 || w.y1 == w.y2;
    const bool withSnow = o.snowDepth != 0.0;
    // Each variant takes its X values from block VARIANT_X_CASE[v] and its Y values from block
    // VARIANT_Y_CASE[v]; for example v = 3 sums the X side of case 1 and the Y side of case 4. The
    // end positions go into block v itself.
    for (int v = 0; v < LOAD_VARIANTS; ++v) {
        const int cx = VARIANT_X_CASE[v], cy = VARIANT_Y_CASE[v];
        KabeKeisanRec& bx = blocks[cx];
        KabeKeisanRec& by = blocks[cy];
        r.qw[0][p][floor][v] += bx.strengthX;
        r.qw[1][p][floor][v] += by.strengthY;
        r.wallAmount[0][p][floor][v] += bx.bairitsuX;
        r.wallAmount[1][p][floor][v] += by.bairitsuY;
        r.sumL[0][p][floor][v] += bx.stiffnessX;
        r.sumL[1][p][floor][v] += by.stiffnessY;
        KabeKeisanRec& bv = blocks[v];
        bv.endX1 = endX1, bv.endY1 = endY1, bv.endX2 = endX2, bv.endY2 = endY2;
        double(&lineX)[STRIP_LINES][LOAD_VARIANTS] = r.lineStiffness[0][p][floor];
        double(&lineY)[STRIP_LINES][LOAD_VARIANTS] = r.lineStiffness[1][p][floor];
        if (axisParallel) {
            // X stiffness is booked on the wall's Y grid line and Y stiffness on its X grid line;
            // the moment terms, Y stiffness times x and X stiffness times y, feed the centre of
            // rigidity.
            lineX[w.y1][v] += bx.stiffnessX;
            lineY[w.x1][v] += by.stiffnessY;
            bx.lyX1 = by.stiffnessY * endX1;
            by.lxY1 = bx.stiffnessX * endY1;
            r.sumLMoment[0][p][floor][v] += bx.lyX1;
            r.sumLMoment[1][p][floor][v] += by.lxY1;
        } else {
            // An oblique wall stands half at each end.
            lineX[w.y1][v] += bx.stiffnessX / 2.0;
            lineX[w.y2][v] += bx.stiffnessX / 2.0;
            lineY[w.x1][v] += by.stiffnessY / 2.0;
            lineY[w.x2][v] += by.stiffnessY / 2.0;
            bx.lyX1 = by.stiffnessY * endX1 / 2.0;
            bx.lyX2 = by.stiffnessY * endX2 / 2.0;
            by.lxY1 = bx.stiffnessX * endY1 / 2.0;
            by.lxY2 = bx.stiffnessX * endY2 / 2.0;
            r.sumLMoment[0][p][floor][v] += bx.lyX1 + bx.lyX2;
            r.sumLMoment[1][p][floor][v] += by.lxY1 + by.lxY2;
        }
        // Without a snow depth the snow sums and snow blocks are left untouched.
        if (!withSnow)
            continue;
        KabeKeisanSnowRec& sx = snow[cx];
        KabeKeisanSnowRec& sy = snow[cy];
        r.qwSnow[0][p][floor][v] += sx.strengthX;
        r.qwSnow[1][p][floor][v] += sy.strengthY;
        r.sumLSnow[0][p][floor][v] += sx.stiffnessX;
        r.sumLSnow[1][p][floor][v] += sy.stiffnessY;
        KabeKeisanSnowRec& sv = snow[v];
        sv.endX1 = endX1, sv.endY1 = endY1, sv.endX2 = endX2, sv.endY2 = endY2;
        if (axisParallel) {
            sx.lyX1 = sy.stiffnessY * endX1;
            sy.lxY1 = sx.stiffnessX * endY1;
            r.sumLMomentSnow[0][p][floor][v] += sx.lyX1;
            r.sumLMomentSnow[1][p][floor][v] += sy.lxY1;
        } else {
            sx.lyX1 = sy.stiffnessY * endX1 / 2.0;
            sx.lyX2 = sy.stiffnessY * endX2 / 2.0;
            sy.lxY1 = sx.stiffnessX * endY1 / 2.0;
            sy.lxY2 = sx.stiffnessX * endY2 / 2.0;
            r.sumLMomentSnow[0][p][floor][v] += sx.lyX1 + sx.lyX2;
            r.sumLMomentSnow[1][p][floor][v] += sy.lxY1 + sy.lxY2;
        }
    }
}

void CalcFloorVariant(const Model& m, const Overview& o, int plan, const GridState& grid, int floor, int v,
                      StrengthResults& r, EvalResults& ev) {
    const int p = plan, f = floor;
    const int cx = VARIANT_X_CASE[v], cy = VARIANT_Y_CASE[v];
    const int walls = UsedCount(m.kabeCount[p][f], MAX_KABE);

    // Centre of rigidity and eccentricity.
    const double gx = r.centreOfMass[0][p][f], gy = r.centreOfMass[1][p][f];
    // xs = Σ(Ly·x) / ΣLy and ys = Σ(Lx·y) / ΣLx; a direction without stiffness puts its centre at
    // 0. Example: Y stiffness 2 at x = 0 and 1 at x = 6 give xs = 6 / 3 = 2, and with gx = 3, ex =
    // 1.
    const double xs = SafeDiv(r.sumLMoment[0][p][f][v], r.sumL[1][p][f][v]);
    const double ys = SafeDiv(r.sumLMoment[1][p][f][v], r.sumL[0][p][f][v]);
    r.rigidityCentre[0][p][f][v] = xs;
    r.rigidityCentre[1][p][f][v] = ys;
    const double ex = std::fabs(gx - xs), ey = std::fabs(gy - ys);
    r.eccentricity[0][p][f][v] = ex;
    r.eccentricity[1][p][f][v] = ey;

    // Torsional stiffness about the centre of rigidity, the columns first.
    if (o.houhou == 1)
        AddHashiraTorsion(m, plan, grid, f, v, r, ev);
    double ix = r.torsionI[0][p][f][v], iy = r.torsionI[1][p][f][v];
    for (int i = 0; i < walls; ++i) {
        const KabeRec& w = m.kabe[p][f][i];
        if (!KabeOnGrid(w))
            continue;
        const auto& blocks = r.kabeKeisan[p][f][i];
        // Distances and terms are written into the block of variant v, while the stiffness is
        // taken from the case blocks.
        Torsion(m, grid, w, r.kabeKeisan[p][f][i][v], {blocks[cx].stiffnessX, blocks[cy].stiffnessY}, xs, ys, ix, iy);
    }
    r.torsionI[0][p][f][v] = ix;
    r.torsionI[1][p][f][v] = iy;
    const double kr = ix + iy;
    r.kr[p][f][v] = kr;

    // Elastic radii, Re and Fep.
    const double rex = Radius(kr, r.sumL[0][p][f][v]), rey = Radius(kr, r.sumL[1][p][f][v]);
    r.elasticRadius[0][p][f][v] = rex;
    r.elasticRadius[1][p][f][v] = rey;
    // Re of the X direction pairs the Y eccentricity with the X radius, and Re of the Y direction
    // the X eccentricity with the Y radius.
    EccentricityRatio(ey, rex, o.tairyokuNashiHenshin, r.re[0][p][f][v], r.fep[0][p][f][v]);
    EccentricityRatio(ex, rey, o.tairyokuNashiHenshin, r.re[1][p][f][v], r.fep[1][p][f][v]);

    // Must follow the steps above: it reads the centre of rigidity, Kr and Re just stored for v.
    CalcLineQr(m, o, plan, grid, f, v, gx, gy, r);

    // The snow twin repeats the centre, eccentricity, torsion, radii and ratios from the snow sums
    // and the snow centre of mass; the line shares are not computed for snow.
    if (o.snowDepth == 0.0)
        return;
    const double xsS = SafeDiv(r.sumLMomentSnow[0][p][f][v], r.sumLSnow[1][p][f][v]);
    const double ysS = SafeDiv(r.sumLMomentSnow[1][p][f][v], r.sumLSnow[0][p][f][v]);
    r.rigidityCentreSnow[0][p][f][v] = xsS;
    r.rigidityCentreSnow[1][p][f][v] = ysS;
    const double exS = std::fabs(r.centreOfMassSnow[0][p][f] - xsS);
    const double eyS = std::fabs(r.centreOfMassSnow[1][p][f] - ysS);
    r.eccentricitySnow[0][p][f][v] = exS;
    r.eccentricitySnow[1][p][f][v] = eyS;
    if (o.houhou == 1)
        AddHashiraTorsionSnow(m, plan, grid, f, v, r, ev);
    double ixS = r.torsionISnow[0][p][f][v], iyS = r.torsionISnow[1][p][f][v];
    for (int i = 0; i < walls; ++i) {
        const KabeRec& w = m.kabe[p][f][i];
        if (!KabeOnGrid(w))
            continue;
        const auto& s = r.kabeKeisanSnow[p][f][i];
        Torsion(m, grid, w, r.kabeKeisanSnow[p][f][i][v], {s[cx].stiffnessX, s[cy].stiffnessY}, xsS, ysS, ixS, iyS);
    }
    r.torsionISnow[0][p][f][v] = ixS;
    r.torsionISnow[1][p][f][v] = iyS;
    const double krS = ixS + iyS;
    r.krSnow[p][f][v] = krS;
    const double rexS = Radius(krS, r.sumLSnow[0][p][f][v]), reyS = Radius(krS, r.sumLSnow[1][p][f][v]);
    r.elasticRadiusSnow[0][p][f][v] = rexS;
    r.elasticRadiusSnow[1][p][f][v] = reyS;
    EccentricityRatio(eyS, rexS, o.tairyokuNashiHenshin, r.reSnow[0][p][f][v], r.fepSnow[0][p][f][v]);
    EccentricityRatio(exS, reyS, o.tairyokuNashiHenshin, r.reSnow[1][p][f][v], r.fepSnow[1][p][f][v]);
}

void CalcLineQr(const Model& m, const Overview& o, int plan, const GridState& grid, int floor, int v, double gx,
                double gy, StrengthResults& r) {
    const int p = plan, f = floor;
    const double xs = r.rigidityCentre[0][p][f][v], ys = r.rigidityCentre[1][p][f][v];
    const double kr = r.kr[p][f][v];
    // Share of Qr on each grid line: by stiffness, raised for the eccentricity (rule A) or by the line's distance
    // from the centre of rigidity (rule B). The setting is also read as bits: rule and clamp mode.
    const int bits = o.tairyokuNashiHenshin > 0 ? o.tairyokuNashiHenshin : 0;
    const bool ruleB = bits / 4 % 2 == 1;
    const int mode = bits / 16 % 4;
    const double q = r.qr[p][f];
    double factorX = 0.0, factorY = 0.0, c0 = 0.0, c1 = 0.0;
    if (!ruleB) {
        // Rule A: factor = Re·10/3 + 0.5, floored at 1 in modes 0 and 1 and capped at 1.5 in modes
        // 0 and 2; mode 3 leaves it unclamped. Example: Re = 0.3 gives 1.5, and Re = 0.45 gives
        // 2.0, cut to 1.5 in modes 0 and 2.
        factorX = r.re[0][p][f][v] * 10.0 / 3.0 + 0.5;
        factorY = r.re[1][p][f][v] * 10.0 / 3.0 + 0.5;
        if (mode == 0 || mode == 1) {
            factorX = factorX < 1.0 ? 1.0 : factorX;
            factorY = factorY < 1.0 ? 1.0 : factorY;
        }
        if (mode == 0 || mode == 2) {
            factorX = factorX > 1.5 ? 1.5 : factorX;
            factorY = factorY > 1.5 ? 1.5 : factorY;
        }
    } else {
        // Without torsional stiffness the distance says nothing: every line takes factor 1.0.
        c0 = SafeDiv((gy - ys) * r.sumL[0][p][f][v], kr);
        c1 = SafeDiv((gx - xs) * r.sumL[1][p][f][v], kr);
        if ((mode == 0 || mode == 1) && r.re[0][p][f][v] < 0.15)
            c0 = 0.0;
        if ((mode == 0 || mode == 1) && r.re[1][p][f][v] < 0.15)
            c1 = 0.0;
    }
    const auto [x0, y0] = OriginOf(m, grid);
    // The floor range is clamped to the grid; a range with min above max leaves every line
    // untouched.
    const int minX = std::max(grid.floorRange[0][p][f], 0), maxX = std::min(grid.floorRange[1][p][f], GRID_LINES - 1);
    const int minY = std::max(grid.floorRange[2][p][f], 0), maxY = std::min(grid.floorRange[3][p][f], GRID_LINES - 1);
    if (r.sumL[0][p][f][v] != 0.0)
        for (int j = minY; j <= maxY; ++j) {
            double factor = factorX;
            if (ruleB) {
                // The rule B factor grows linearly with the line's signed distance from the centre
                // of rigidity and never falls below 1, in any mode.
                factor = (y0 - GridY(m, j) - ys) * c0 + 1.0;
                factor = factor < 1.0 ? 1.0 : factor;
            }
            // Share = line stiffness / floor stiffness × factor × Qr. Example: line stiffness 2 of
            // 8, factor 1.2 and Qr 10 give 3.0.
            r.lineQr[0][p][f][j][v] = r.lineStiffness[0][p][f][j][v] / r.sumL[0][p][f][v] * factor * q;
        }
    if (r.sumL[1][p][f][v] != 0.0)
        for (int i = minX; i <= maxX; ++i) {
            double factor = factorY;
            if (ruleB) {
                factor = (GridX(m, i) - x0 - xs) * c1 + 1.0;
                factor = factor < 1.0 ? 1.0 : factor;
            }
            r.lineQr[1][p][f][i][v] = r.lineStiffness[1][p][f][i][v] / r.sumL[1][p][f][v] * factor * q;
        }
}

// Column stiffness and strength are read from ev.hashiraKeisan as already filled; this sets each
// column's end positions and moment terms once and adds the same values to every variant.
void AddHashiraSums(const Model& m, int plan, const GridState& grid, int floor, StrengthResults& r, EvalResults& ev) {
    const int p = plan;
    const Origin origin = OriginOf(m, grid);
    for (int k = 0; k < UsedCount(m.hashiraCount[p][floor], MAX_HASHIRA); ++k) {
        const HashiraRec& h = m.hashira[p][floor][k];
        if (!OnGrid(h.x) || !OnGrid(h.y))
            continue;
        HashiraKeisanRec& c = ev.hashiraKeisan[p][floor][k];
        // A deterioration index outside 0..2 gives factor 0 through TableFactor, so the column
        // then adds nothing to qw and sumL but still adds to the line sums and moments.
        const double rk = TableFactor(HASHIRA_REKKA, h.rekka);
        c.endX = GridX(m, h.x) - origin.x0;
        c.endY = origin.y0 - GridY(m, h.y);
        c.lyX = c.stiffnessY * c.endX;
        c.lxY = c.stiffnessX * c.endY;
        for (int v = 0; v < LOAD_VARIANTS; ++v) {
            r.qw[0][p][floor][v] += c.strengthX * rk;
            r.qw[1][p][floor][v] += c.strengthY * rk;
            r.sumL[0][p][floor][v] += c.stiffnessX * rk;
            r.sumL[1][p][floor][v] += c.stiffnessY * rk;
            r.lineStiffness[0][p][floor][h.y][v] += c.stiffnessX;
            r.lineStiffness[1][p][floor][h.x][v] += c.stiffnessY;
            r.sumLMoment[0][p][floor][v] += c.lyX;
            r.sumLMoment[1][p][floor][v] += c.lxY;
        }
    }
}

void AddHashiraTorsion(const Model& m, int plan, const GridState& grid, int floor, int v, StrengthResults& r,
                       EvalResults& ev) {
    const int p = plan;
    // Passes the variant's centre of rigidity, which CalcFloorVariant stores before calling this,
    // and adds straight onto torsionI.
    ColumnTorsion(m, plan, grid, floor, r.rigidityCentre[0][p][floor][v], r.rigidityCentre[1][p][floor][v], ev,
                  ev.hashiraKeisan[p][floor], r.torsionI[0][p][floor][v], r.torsionI[1][p][floor][v]);
}

void AddHashiraTorsionSnow(const Model& m, int plan, const GridState& grid, int floor, int v, StrengthResults& r,
                           EvalResults& ev) {
    const int p = plan;
    // The distances go into the snow records and are measured about the snow centre of rigidity,
    // but the stiffness still comes from the plain column records.
    ColumnTorsion(m, plan, grid, floor, r.rigidityCentreSnow[0][p][floor][v], r.rigidityCentreSnow[1][p][floor][v], ev,
                  ev.hashiraKeisanSnow[p][floor], r.torsionISnow[0][p][floor][v], r.torsionISnow[1][p][floor][v]);
}
