// Required strength by table.
#include "engine/RequiredStrengthTable.h"

#include "engine/EngineMath.h"
#include "engine/QuarterStrips.h"
#include "state/Library.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// A table entry, or 0 for a row or weight class outside the table: such a value contributes nothing.
template <int Rows> double Entry(const double (&table)[Rows][3], int row, int wc) {
    const double(*r)[3] = TableRow(table, row);
    return r && wc >= 0 && wc < 3 ? (*r)[wc] : 0.0;
}

// Row of floor f in a building of the given storeys, in the tables of six rows.
int TableRowOf(int storeys, int f) {
    if (storeys == 1)
        return 0;
    return storeys == 2 ? 1 + f : 3 + f;
}

// One set of Kfl values from the floors' areas for calculation: stores what it computes into kfl and returns the
// factor each floor uses.
void CalcKfl(const double (&area)[MAX_FLOORS], int storeys, int wc, double (&kfl)[KFL_ENTRIES],
             double (&floorKfl)[MAX_FLOORS]) {
    for (double& k : floorKfl)
        k = 0.0;
    if (storeys == 2) {
        if (area[0] == 0.0) {
            kfl[1] = kfl[2] = 0.0; // Rf1 keeps its value
            return;
        }
        double rf1 = area[1] / area[0];
        if (rf1 < 0.1)
            rf1 = 0.1;
        const double kfl1 = wc == 2 ? 0.53 + 0.47 * rf1 : 0.40 + 0.60 * rf1;
        const double kfl2 = wc == 2 ? 1.06 + 0.15 / rf1 : 1.3 + 0.07 / rf1;
        kfl[1] = kfl1;
        kfl[2] = kfl2;
        kfl[7] = rf1;
        floorKfl[0] = kfl1;
        floorKfl[1] = kfl2;
    } else if (storeys == 3) {
        if (area[0] == 0.0 || area[1] == 0.0) {
            kfl[3] = kfl[4] = kfl[5] = kfl[6] = 0.0; // Rf1 and Rf2 keep their values
            return;
        }
        double rf1 = area[1] / area[0];
        double rf2 = area[2] / area[1];
        if (rf1 < 0.1)
            rf1 = 0.1;
        if (rf2 < 0.1)
            rf2 = 0.1;
        double kfl3, kfl4, kfl5, kfl6;
        if (wc == 2) {
            kfl3 = (0.36 + 0.64 * rf1) * (0.68 + 0.32 * rf2);
            kfl4 = 0.53 + 0.47 * rf2;
            kfl5 = 0.98 + 0.10 / rf1 + 0.05 / rf2;
            kfl6 = 1.04 + 0.13 / rf1 + 0.24 / rf2;
        } else {
            kfl3 = (0.25 + 0.75 * rf1) * (0.65 + 0.35 * rf2);
            kfl4 = 0.40 + 0.60 * rf2;
            kfl5 = 1.03 + 0.10 / rf1 + 0.08 / rf2;
            kfl6 = 1.23 + 0.10 / rf1 + 0.23 / rf2;
        }
        kfl[3] = kfl3;
        kfl[4] = kfl4;
        kfl[5] = kfl5;
        kfl[6] = kfl6;
        kfl[7] = rf1;
        kfl[8] = rf2;
        floorKfl[0] = kfl3;
        floorKfl[1] = kfl4 * kfl5;
        floorKfl[2] = kfl6;
    }
}

// False when upper floor g does not reach strip s of floor f: its outline ends before the strip's inner line.
bool Reaches(const StrengthResults& r, int cp, int g, int f, int s) {
    switch (s) {
    case SIDE_A:
        return !(r.quarterY[1][cp][f] < r.quarterY[0][cp][g]);
    case SIDE_B:
        return !(r.quarterY[3][cp][g] < r.quarterY[2][cp][f]);
    case SIDE_I:
        return !(r.quarterX[1][cp][f] < r.quarterX[0][cp][g]);
    default:
        return !(r.quarterX[3][cp][g] < r.quarterX[2][cp][f]);
    }
}

// Storeys that strip s of floor f carries: the floor itself and the floors above that reach the strip without a
// gap. A strip that fewer floors stand on than the house has takes the values of a building of that height.
int StripStoreys(const StrengthResults& r, int cp, int f, int s, int storeys) {
    int reached = f + 1;
    for (int g = f + 1; g < storeys && Reaches(r, cp, g, f, s); ++g)
        ++reached;
    return reached;
}

} // namespace

void CalcQrByTable(const Model& m, const Overview& o, int cp, StrengthResults& r) {
    const int storeys = StoreyCount(m, cp);
    if (storeys == 0)
        return;
    const int wc = m.juuryouKubun[cp];
    const bool byKfl = o.hitsuyouHou == 2 && storeys > 1;

    double floorKfl[MAX_FLOORS] = {}, floorKflSnow[MAX_FLOORS] = {};
    if (byKfl) {
        const double area[MAX_FLOORS] = {r.calcFloorArea[cp][0], r.calcFloorArea[cp][1], r.calcFloorArea[cp][2]};
        const double areaSnow[MAX_FLOORS] = {r.calcFloorAreaSnow[cp][0], r.calcFloorAreaSnow[cp][1],
                                             r.calcFloorAreaSnow[cp][2]};
        CalcKfl(area, storeys, wc, r.kfl, floorKfl);
        CalcKfl(areaSnow, storeys, wc, r.kflSnow, floorKflSnow);
    }

    const double nanjaku = TableFactor(NANJAKU_KEISU, o.jibanNanjaku);
    const double kongou = TableFactor(KONGOU_KEISU, o.kongouKouzou);

    for (int f = storeys - 1; f >= 0; --f) {
        // 1-2. Unit values of the floor.
        const int row = TableRowOf(storeys, f);
        const double c = Entry(HITSUYOU_KABERYOU_KEISU, row, wc);
        double unit, unitSnow;
        if (byKfl) {
            const double base = Entry(KFL_KIHON, storeys == 2 ? f : 2 + f, wc);
            unit = base * floorKfl[f];
            unitSnow = base * floorKflSnow[f];
            r.kfl[0] = floorKfl[f];
            r.kflSnow[0] = floorKflSnow[f];
        } else {
            unit = unitSnow = Entry(HITSUYOU_TAIRYOKU_HYOU, row, wc);
        }
        r.unitQr[cp][f] = unit;
        r.unitQrSnow[cp][f] = unitSnow;

        // 3. Unit values of the strips.
        double stripUnit[QUARTER_SIDES], stripUnitSnow[QUARTER_SIDES], cs[QUARTER_SIDES];
        for (int s = 0; s < QUARTER_SIDES; ++s) {
            stripUnit[s] = unit;
            stripUnitSnow[s] = unitSnow;
            cs[s] = c;
            const int carried = StripStoreys(r, cp, f, s, storeys);
            if (carried < storeys) {
                const int stripRow = TableRowOf(carried, f);
                stripUnit[s] = stripUnitSnow[s] = Entry(HITSUYOU_TAIRYOKU_HYOU, stripRow, wc);
                cs[s] = Entry(HITSUYOU_KABERYOU_KEISU, stripRow, wc);
            }
            r.unitQrRegion[s][cp][f] = stripUnit[s];
        }

        // 4. Required strength; the factors multiply in this order after the unit value. The snow addition is
        // the snow depth in m taken as kN/m².
        const double sf = r.shapeFactor[cp][f];
        r.qr[cp][f] = unit * o.z * nanjaku * sf * kongou * r.calcFloorArea[cp][f];
        r.qrSnow[cp][f] = (unitSnow + o.snowDepth) * o.z * nanjaku * sf * kongou * r.calcFloorAreaSnow[cp][f];
        for (int s = 0; s < QUARTER_SIDES; ++s) {
            r.qrRegion[s][cp][f] = stripUnit[s] * o.z * nanjaku * sf * kongou * r.regionArea[s][cp][f];
            r.qrRegionSnow[s][cp][f] =
                (stripUnitSnow[s] + o.snowDepth) * o.z * nanjaku * sf * kongou * r.regionArea[s][cp][f];
        }

        // 5. Required wall amounts: no zone, shape or mixed-structure factor.
        const bool stored = o.kaberyouMensekiMode == 1;
        r.reqWallAmount[cp][f] = c * nanjaku * (stored ? o.kaberyouMensekiInput[cp][f] : r.kaberyouMenseki[cp][f]);
        for (int s = 0; s < QUARTER_SIDES; ++s)
            r.reqWallAmountRegion[s][cp][f] =
                cs[s] * nanjaku * (stored ? o.regionKaberyouMensekiInput[s][cp][f] : r.regionKaberyouMenseki[s][cp][f]);
    }
}
