// Wall element strength, stiffness and multipliers; the overlap test of wall input.
#include "engine/KabeStrength.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"
#include "grid/Toorishin.h"
#include "state/Overview.h"

KabeYouso KabeYousoOf(const KabeRec& w, double length, int direction, int floor, int faceFlag1, int faceFlag2) {
    return {w.shurui,   w.tairyokunashi, w.suji,       w.tanbu,  w.tasuki,     w.tsuchi,       w.menzai1,
            w.menzai2,  w.luDoubuchi,    w.rdDoubuchi, w.takasa, w.sujiTakasa, w.tsuchiTakasa, w.luTakasa,
            w.rdTakasa, length,          direction,    floor,    faceFlag1,    faceFlag2};
}

SujiPick SujiRow(int suji, int tanbu) {
    // 90x90 on nailed ends and on the 1.5 and 2.0 fixings develops only part of its strength.
    constexpr double B4_FACTOR[4] = {0.7, 0.8, 0.9, 1.0};
    const SujiPick none{-1, 0.0, false};
    if (tanbu < 0 || tanbu > 3)
        return none;
    // suji is the position in the wall dialogs' brace list; 0 無し and 1 不明 pick no row.
    switch (suji) {
    case 2: // 鉄筋9mm
        return {2, 1.0, false};
    case 3: // 90x15
        return {3, 1.0, false};
    case 4: // 90x30
        return {tanbu == 0 ? 5 : 4, 1.0, false};
    case 5: // 90x45
        return tanbu == 0 ? SujiPick{7, 1.0, false} : SujiPick{6, tanbu == 1 ? 0.8 : 1.0, false};
    case 6: // 90x90
        return {8, B4_FACTOR[tanbu], false};
    case 7: // その他１
        return {9, 1.0, false};
    case 8: // その他２
        return {10, 1.0, false};
    case 9: // 方杖添柱
        return {11, 1.0, true};
    case 10: // 方杖添無
        return {12, 1.0, true};
    default:
        return none;
    }
}

double FurringStrength(double f, int doubuchi) {
    if (doubuchi == 1) {
        if (f > 4.0)
            return 3.0;
        if (f > 2.0)
            return f * (1.25 - f / 8.0);
        return f;
    }
    if (doubuchi == 2)
        return f > 2.0 ? 1.5 : f * 0.75;
    return f;
}

double FurringStiffness(double k, int doubuchi) {
    if (doubuchi == 1)
        return SafeDiv(k * 800.0, k + 800.0);
    if (doubuchi == 2)
        return SafeDiv(k * 500.0, k + 500.0);
    return k;
}

namespace {

enum class Column { Tairyoku, Gousei, KabeBairitsu };

template <class Row> double Value(const Row* row, Column c) {
    if (!row)
        return 0.0;
    switch (c) {
    case Column::Tairyoku:
        return row->tairyoku;
    case Column::Gousei:
        return row->gousei;
    default:
        return row->kabeBairitsu;
    }
}

double WallHeight(const Model& m, int plan, const KabeYouso& a) {
    if (a.takasa != 0.0)
        return a.takasa;
    return OnPlan(plan) && a.floor >= 0 && a.floor < MAX_FLOORS ? m.kaidaka[plan][a.floor] : 0.0;
}

// A mud wall or face that covers less than 70 % of the wall height counts nothing; one that covers more counts
// in proportion, less a tenth.
double PartialHeight(double v, double h, double wallHeight) {
    if (h == 0.0 || wallHeight == 0.0)
        return v;
    const double ratio = std::min(h / wallHeight, 1.0);
    return ratio < 0.7 ? 0.0 : v * ratio * 0.9;
}

// A brace shorter than its height allows at 1 : 3.5 counts in proportion.
double Slenderness(double b, double length, double sujiTakasa, double wallHeight) {
    const double hb = sujiTakasa != 0.0 ? sujiTakasa : wallHeight;
    if (hb == 0.0)
        return b;
    const double r = length * 3.5 / hb;
    return r < 1.0 ? b * r : b;
}

const YousoRec* BraceTable(const Model& m, const KabeYouso& a, bool directional) {
    if (!directional || a.direction == 0 || a.tasuki == 1)
        return m.sujiYouso;
    if (a.direction == 1)
        return m.sujiYousoHoukou1;
    if (a.direction == 2)
        return m.sujiYousoHoukou2;
    return nullptr;
}

bool LengthCarriesBrace(double length) {
    return length > 0.89999;
}
bool LengthCarriesPanel(double length) {
    return length > 0.59999;
}

bool AllFumei(const KabeYouso& a) {
    return a.suji == 1 && a.tsuchi == 1 && a.menzai1 == 1 && a.menzai2 == 1;
}

bool GeneralMethod(const Overview& o) {
    return o.shindanHou == 2 || o.shindanHou == 3;
}

// Steps shared by strength and precise stiffness: brace, mud wall and the two faces with their rules.
double ElementSum(const Model& m, const Overview& o, int plan, const KabeYouso& a, Column c) {
    const double wallHeight = WallHeight(m, plan, a);
    double result = 0.0;

    const SujiPick pick = SujiRow(a.suji, a.tanbu);
    const YousoRec* table = BraceTable(m, a, true);
    double b = 0.0;
    if (pick.row >= 0 && table) {
        b = Value(&table[pick.row], c) * pick.factor;
        if (pick.perLength)
            b = SafeDiv(b, a.length);
    }
    if (a.tasuki == 1)
        b *= 2.0;
    b = Slenderness(b, a.length, a.sujiTakasa, wallHeight);
    if (LengthCarriesBrace(a.length))
        result = b;

    const double mud = PartialHeight(Value(TableRow(m.tsuchiYouso, a.tsuchi), c), a.tsuchiTakasa, wallHeight);
    if (LengthCarriesPanel(a.length))
        result += mud;

    auto face = [&](int row, int doubuchi, double h, int flag) {
        double f = Value(TableRow(m.menzaiYouso, row), c);
        if (c == Column::Tairyoku && o.shindanHou == 3 && row == 1)
            f = 1.0; // 不明 counts as the weakest face in the simplified verification
        f = c == Column::Gousei ? FurringStiffness(f, doubuchi) : FurringStrength(f, doubuchi);
        f = PartialHeight(f, h, wallHeight);
        if (LengthCarriesPanel(a.length) || flag != 0)
            result += f;
    };
    face(a.menzai1, a.luDoubuchi, a.luTakasa, a.faceFlag1);
    face(a.menzai2, a.rdDoubuchi, a.rdTakasa, a.faceFlag2);
    return result;
}

} // namespace

double CalcKabeStrength(const Model& m, const Overview& o, int plan, const KabeYouso& a) {
    double result = ElementSum(m, o, plan, a, Column::Tairyoku);
    // A wall whose every element is unknown counts a fixed value in the general method.
    if (o.shindanHou == 2 && AllFumei(a) && LengthCarriesPanel(a.length))
        result = 2.0;
    return std::min(result, GeneralMethod(o) ? 10.0 : 14.0);
}

double CalcKabeStiffness(const Model& m, const Overview& o, int plan, const KabeYouso& a) {
    if (GeneralMethod(o)) {
        double result = CalcKabeStrength(m, o, plan, a);
        if (o.shindanHou == 2 && AllFumei(a))
            result = 2.0;
        return result;
    }
    return ElementSum(m, o, plan, a, Column::Gousei);
}

double CalcKabeBairitsu(const Model& m, const Overview&, int plan, const KabeYouso& a) {
    const double wallHeight = WallHeight(m, plan, a);
    // The law counts the brace by its section only: no direction tables, no end-fixing factor, no division.
    int row = -1;
    if (a.suji >= 2 && a.suji <= 10 && a.tanbu >= 0 && a.tanbu <= 3) {
        constexpr int ROW[11] = {-1, -1, 2, 3, 4, 6, 8, 9, 10, 11, 12};
        row = ROW[a.suji];
        if (a.tanbu == 0 && (a.suji == 4 || a.suji == 5))
            ++row; // the nailed rows follow their own
    }
    double b = row >= 0 ? m.sujiYouso[row].kabeBairitsu : 0.0;
    if (a.tasuki == 1)
        b *= 2.0;
    b = Slenderness(b, a.length, a.sujiTakasa, wallHeight);
    double result = LengthCarriesBrace(a.length) ? b : 0.0;
    if (a.shurui != KABE_MUKAIKOU || !LengthCarriesPanel(a.length))
        return result;
    result += PartialHeight(Value(TableRow(m.tsuchiYouso, a.tsuchi), Column::KabeBairitsu), a.tsuchiTakasa, wallHeight);
    auto face = [&](int row, int doubuchi, double h) {
        const double f = FurringStrength(Value(TableRow(m.menzaiYouso, row), Column::KabeBairitsu), doubuchi);
        result += PartialHeight(f, h, wallHeight);
    };
    face(a.menzai1, a.luDoubuchi, a.luTakasa);
    face(a.menzai2, a.rdDoubuchi, a.rdTakasa);
    return result;
}

namespace {

// Whether range [a1, a2] of one segment (either way round) and [b1, b2] of the other share more than a point.
bool RangesMeet(double a1, double a2, double b1, double b2) {
    const double lo = std::min(b1, b2), hi = std::max(b1, b2);
    if (a1 < a2)
        return a2 > lo && a1 < hi;
    if (a1 > a2)
        return a1 > lo && a2 < hi;
    return lo < a1 && a1 < hi;
}

double Zeroed(double v) {
    return std::fabs(v) <= 0.0001 ? 0.0 : v;
}

} // namespace

int TestSegmentOverlap(const Model& m, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    for (int i : {x1, x2, x3, x4})
        if (!OnGrid(i))
            return 0;
    for (int j : {y1, y2, y3, y4})
        if (!OnGrid(j))
            return 0;
    // Axis-parallel pairs compare grid indices.
    if (y1 == y2) {
        if (y3 == y4) {
            if (y3 != y1)
                return 0;
            const int lo = std::min(x1, x2), hi = std::max(x1, x2);
            return std::min(x3, x4) < hi && std::max(x3, x4) > lo ? 1 : 0;
        }
        if (x3 == x4)
            return (x1 - x3) * (x2 - x3) < 0 && (y3 - y1) * (y4 - y1) < 0 ? 1 : 0;
    } else if (x1 == x2) {
        if (x3 == x4) {
            if (x3 != x1)
                return 0;
            const int lo = std::min(y1, y2), hi = std::max(y1, y2);
            return std::min(y3, y4) < hi && std::max(y3, y4) > lo ? 1 : 0;
        }
        if (y3 == y4)
            return (y1 - y3) * (y2 - y3) < 0 && (x3 - x1) * (x4 - x1) < 0 ? 1 : 0;
    }
    const double X1 = GridX(m, x1), Y1 = GridY(m, y1), X2 = GridX(m, x2), Y2 = GridY(m, y2);
    const double X3 = GridX(m, x3), Y3 = GridY(m, y3), X4 = GridX(m, x4), Y4 = GridY(m, y4);
    if (!RangesMeet(X1, X2, X3, X4) || !RangesMeet(Y1, Y2, Y3, Y4))
        return 0;
    const double d1 = Zeroed((X1 - X3) * (Y1 - Y2) + (Y3 - Y1) * (X1 - X2));
    const double d2 = Zeroed((X1 - X4) * (Y1 - Y2) + (Y4 - Y1) * (X1 - X2));
    const double d3 = Zeroed((X3 - X1) * (Y3 - Y4) + (Y1 - Y3) * (X3 - X4));
    const double d4 = Zeroed((X3 - X2) * (Y3 - Y4) + (Y2 - Y3) * (X3 - X4));
    if (d1 == 0.0 && d2 == 0.0)
        return 1; // B lies on A's line
    if (std::fabs(d1 * d2) <= 0.0001 || std::fabs(d3 * d4) <= 0.0001)
        return 0; // an end touches the other segment
    return d1 * d2 < 0.0 && d3 * d4 < 0.0 ? 1 : 0;
}
