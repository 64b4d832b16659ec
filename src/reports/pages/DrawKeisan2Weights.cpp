// Load take-off tables of the required-strength floor sheets.
#include "reports/pages/DrawKeisan2Weights.h"

#include <algorithm>
#include <cmath>

#include "editor/KabeNames.h"
#include "engine/RegionWeights.h"
#include "engine/SeismicShear.h"
#include "model/ElementNames.h"
#include "model/ModelIndex.h"
#include "platform/Text.h"
#include "reports/ReportFormat.h"
#include "reports/pages/DrawKeisan2Sheet.h"
#include "state/Document.h"
#include "state/StrengthResults.h"

namespace {

// Snow load per metre of snow depth, kN/㎡.
constexpr double SNOW_LOAD_PER_M = 5.0;

// A grid index off the grid gives an empty name, so that corner prints as a blank padded column.
std::u16string_view XName(const Model& m, int i) {
    return OnGrid(i) ? TextView(m.toorishinXName[i]) : std::u16string_view{};
}
std::u16string_view YName(const Model& m, int j) {
    return OnGrid(j) ? TextView(m.toorishinYName[j]) : std::u16string_view{};
}

// A table's heading block: its three lines after a first step, the units line and the rows each after a blank
// millimetre; the region tables append their snow suffixes when a snow depth is set. The block starts where it
// and the first row fit above the break line. False when the renderer must stop.
struct TableHead {
    std::u16string_view title, columns, units;
    std::u16string_view titleSnow = {}, columnsSnow = {}, unitsSnow = {};
};

// The height of one row; Head and Total each reserve it along with their own lines, so no heading
// or total is left alone at the foot of a sheet.
constexpr double ROW_MM = 4.0;

bool Head(Keisan2Sheet& s, double first, const TableHead& h) {
    // Snow suffixes are added only when a depth is set; the wall and gable tables pass empty ones.
    const bool snow = s.doc.overview.snowDepth != 0.0;
    const auto line = [&](std::u16string_view text, std::u16string_view suffix) {
        return snow ? std::u16string(text) + std::u16string(suffix) : std::u16string(text);
    };
    s.heading.clear();
    // Reserves the whole heading plus one row; for example first = 10 needs 10 + 3.5 + 1 + 3.5 + 1
    // + 4 = 23 mm.
    if (!s.Room(first + 3.5 + 1.0 + 3.5 + 1.0 + ROW_MM))
        return false;
    s.Head({{first, line(h.title, h.titleSnow)},
            {3.5, line(h.columns, h.columnsSnow)},
            {1.0, u""},
            {3.5, line(h.units, h.unitsSnow)},
            {1.0, u""}});
    return true;
}

// A storey total after its table, on the sheet of its table's last rows or at the head of the next.
bool Total(Keisan2Sheet& s, const std::u16string& line) {
    // Reserves the 10 mm step and the total's row; if they do not fit, the total opens the next
    // sheet.
    if (!s.Room(10.0 + ROW_MM))
        return false;
    s.Line(10.0, line);
    return true;
}

constexpr std::u16string_view UNITS_LINE =
    u"                                                                        (㎡)    (N/㎡)  (N/㎡)  (N/㎡)    (KN)";

// The weight of one region, kN, summed into the storey's totals; the row's snow suffix when there is snow. The
// region dialog stores whole N/㎡, so the individual weight is cut to a whole number.
template <class Rec> std::u16string Weigh(Keisan2Sheet& s, int f, const Rec& y, double area, double& w) {
    const Model& m = s.doc.model;
    const double unit = GetYukaUnitWeight(m, y.shiyou, std::trunc(y.omosaValue));
    // Unit, live and added loads in N/㎡ times the area, over 1000, give kN; for example (600 +
    // 1800 + 0) × 10 ㎡ / 1000 = 24.0 kN.
    w = (unit + y.kaju + y.tsuika) * area / 1000.0;
    s.totals.regionWeightTotal[f] += w;
    const double depth = s.doc.overview.snowDepth;
    // Without snow depth, the snow total is left alone and the row gets no suffix.
    if (depth == 0.0)
        return {};
    // Only floor kinds marked for snow add area × depth × 5; for example 10 ㎡ at 1.0 m adds 50 kN,
    // so 24.0 becomes 74.0. Kinds not marked add w unchanged to the snow total.
    const double ws = YukaKindOf(y.shiyou).snow ? w + area * depth * SNOW_LOAD_PER_M : w;
    s.totals.regionWeightTotalSnow[f] += ws;
    return Fmt(u" (%8.3f)", {ws});
}

// The name and grid line columns are padded to display cells, so every row keeps the columns of its heading
// whatever the width of its characters.
bool RectWeights(Keisan2Sheet& s, int f) {
    const Model& m = s.doc.model;
    // The count is clamped to the array bound; a count of 0 prints neither heading nor total and
    // leaves the totals unchanged.
    const int count = std::clamp(m.yukaRectCount[s.plan][f], 0, MAX_YUKA_RECT);
    if (count == 0)
        return true;
    if (!Head(s, 5.0,
              {u"矩形                       左下       左下       右上       右上        矩形     "
               u"単位面積当たりの重量　　 矩形",
               u"No.      種類              (X)        (Y)        (X)        (Y)         面積     固定    積載    "
               u"追加　　 重量",
               UNITS_LINE, u"    積雪時", u"  (矩形重量)", u"     (kN)"}))
        return false;
    for (int i = 0; i < count; ++i) {
        const YukaRectRec& y = m.yukaRect[s.plan][f][i];
        const double area = s.doc.strength.rectArea[s.plan][f][i];
        double w = 0.0;
        const std::u16string snow = Weigh(s, f, y, area, w);
        // The lower-left columns take the smaller X and the larger Y index, and the upper-right
        // columns the larger X and the smaller Y, whatever order the corners were stored in.
        s.Line(4.0, Fmt(u"%2i     %s%s     %s     %s     %s   %8.3f %7.0f %7.0f %7.0f　%8.3f",
                        {i + 1, PadCells(YukaLabelName(y.shiyou), 20), PadCells(XName(m, std::min(y.x1, y.x2)), 6),
                         PadCells(YName(m, std::max(y.y1, y.y2)), 6), PadCells(XName(m, std::max(y.x1, y.x2)), 6),
                         PadCells(YName(m, std::min(y.y1, y.y2)), 6), area,
                         GetYukaUnitWeight(m, y.shiyou, std::trunc(y.omosaValue)), y.kaju, y.tsuika, w}) +
                        snow);
        // Checked after every row, so a sheet ends just below the break line and a stop takes
        // effect at once.
        if (!s.BreakCheck())
            return false;
    }
    return true;
}

bool TriWeights(Keisan2Sheet& s, int f) {
    const Model& m = s.doc.model;
    const int count = std::clamp(m.yukaTriCount[s.plan][f], 0, MAX_YUKA_TRI);
    if (count == 0)
        return true;
    if (!Head(s, 10.0,
              {u"三角                      No.1   No.1   No.2   No.2   No.3   No.3       三角     "
               u"単位面積当たりの重量　　 三角",
               u"No.      種類              (X)    (Y)    (X)    (Y)    (X)    (Y)       面積     固定    積載    "
               u"追加　　 重量",
               UNITS_LINE, u"    積雪時", u"  (三角重量)", u"     (kN)"}))
        return false;
    for (int i = 0; i < count; ++i) {
        const YukaTriRec& t = m.yukaTri[s.plan][f][i];
        const double area = s.doc.strength.triArea[s.plan][f][i];
        double w = 0.0;
        const std::u16string snow = Weigh(s, f, t, area, w);
        s.Line(4.0, Fmt(u"%2i     %s%s %s %s %s %s %s %8.3f %7.0f %7.0f %7.0f　%8.3f",
                        {i + 1, PadCells(YukaLabelName(t.shiyou), 20), PadCells(XName(m, t.x1), 6),
                         PadCells(YName(m, t.y1), 6), PadCells(XName(m, t.x2), 6), PadCells(YName(m, t.y2), 6),
                         PadCells(XName(m, t.x3), 6), PadCells(YName(m, t.y3), 6), area,
                         GetYukaUnitWeight(m, t.shiyou, std::trunc(t.omosaValue)), t.kaju, t.tsuika, w}) +
                        snow);
        if (!s.BreakCheck())
            return false;
    }
    return true;
}

bool WallWeights(Keisan2Sheet& s, int f) {
    const Model& m = s.doc.model;
    const int count = std::clamp(m.kabeCount[s.plan][f], 0, MAX_KABE);
    if (count == 0)
        return true;
    // Walls and gables carry no snow: their headings have no snow column.
    if (!Head(s, 10.0,
              {u"壁　                       始点       始点       終点       終点             　　　　　　　    "
               u"単位面積　  壁",
               u"No.      種類              (X)        (Y)        (X)        (Y)         長さ    高さ    面積    "
               u"の重量    重量",
               u"                                                                        (ｍ)    (ｍ)    (㎡)    "
               u"(N/㎡)    (KN)"}))
        return false;
    for (int j = 0; j < count; ++j) {
        const KabeRec& k = m.kabe[s.plan][f][j];
        const KabeKeisanRec& rec = s.doc.strength.kabeKeisan[s.plan][f][j][KABE_CASE_BOTH];
        // A wall with no height of its own takes the storey height kaidaka; the length comes from
        // the record computed for KABE_CASE_BOTH.
        const double L = rec.length, H = k.takasa != 0.0 ? k.takasa : m.kaidaka[s.plan][f];
        // For example 500 N/㎡ × 3.64 m × 2.7 m / 1000 = 4.914 kN.
        const double unit = KabeUnitWeight(m, k, rec.kabeClass), w = unit * L * H / 1000.0;
        s.totals.wallWeightTotal[f] += w;
        const std::u16string_view name = KabeIchiName(rec.kabeClass);
        s.Line(4.0, Fmt(u"%2i     %s    %s     %s     %s     %s     %6.3f  %6.3f  %6.3f  %6.0f    %6.3f",
                        {j + 1, PadCells(name, 16), PadCells(XName(m, k.x1), 6), PadCells(YName(m, k.y1), 6),
                         PadCells(XName(m, k.x2), 6), PadCells(YName(m, k.y2), 6), L, H, L * H, unit, w}));
        if (!s.BreakCheck())
            return false;
    }
    // A storey with no walls returns at the count check, so it gets no wall total line.
    return Total(s, Fmt(u"　                                                                                       "
                        u"%2i階壁計  ＝  %8.3f",
                        {f + 1, s.totals.wallWeightTotal[f]}));
}

bool GableWeights(Keisan2Sheet& s, int f) {
    const Model& m = s.doc.model;
    const int count = std::clamp(m.yagiriCount[s.plan][f], 0, MAX_YAGIRI);
    if (count == 0)
        return true;
    if (!Head(s, 10.0,
              {u"矢切等                     始点       始点       終点       終点             "
               u"　　　　　　　　　単位面積　矢切等",
               u"No.      種類              (X)        (Y)        (X)        (Y)         長さ  　高さ  　勾配  "
               u"　の重量  　重量",
               u"                                                                        (ｍ)  　(ｍ)  　(分)    "
               u"(N/㎡)    (KN)"}))
        return false;
    for (int i = 0; i < count; ++i) {
        const YagiriRec& g = m.yagiri[s.plan][f][i];
        double L = 0.0;
        // The length is the straight distance between the grid points, set only when all four
        // indices are on the grid; otherwise it stays 0 and goes into YagiriWeight as 0.
        if (OnGrid(g.x1) && OnGrid(g.x2) && OnGrid(g.y1) && OnGrid(g.y2))
            L = std::hypot(m.toorishinX[g.x2] - m.toorishinX[g.x1], m.toorishinY[g.y2] - m.toorishinY[g.y1]);
        const double unit = YagiriUnitWeight(m, g), w = YagiriWeight(m, g, L) / 1000.0;
        s.totals.gableWeightTotal[f] += w;
        // Only katachi 0 to 2 have a shape name; any other value prints an empty column.
        const char16_t* name = g.katachi >= 0 && g.katachi < 3 ? yagiriShapeName[g.katachi] : u"";
        s.Line(4.0, Fmt(u"%2i     %s    %s     %s     %s     %s     %6.3f  %6.3f  %6.3f  %6.0f    %6.3f",
                        {i + 1, PadCells(name, 16), PadCells(XName(m, g.x1), 6), PadCells(YName(m, g.y1), 6),
                         PadCells(XName(m, g.x2), 6), PadCells(YName(m, g.y2), 6), L, g.takasa, g.koubai, unit, w}));
        if (!s.BreakCheck())
            return false;
    }
    return Total(s, Fmt(u"　                                                                                   "
                        u"%2i階矢切等計  ＝  %8.3f",
                        {f + 1, s.totals.gableWeightTotal[f]}));
}

} // namespace

// The tables run in a fixed order: rectangles, triangles, the region total, walls, gables. The
// first false stops the rest. The totals are added with +=, so calling again for the same storey
// on the same sheet object counts its weights twice.
bool Keisan2WeightTables(Keisan2Sheet& s, int f) {
    if (!RectWeights(s, f) || !TriWeights(s, f))
        return false;
    const Keisan2Totals& t = s.totals;
    // The region total is skipped when the regions weigh 0, as with no rectangles or triangles;
    // with snow depth its snow twin follows in brackets.
    if (t.regionWeightTotal[f] != 0.0) {
        std::u16string line = Fmt(u"　                                                                                 "
                                  u"%2i階屋根床等計  ＝  %8.3f",
                                  {f + 1, t.regionWeightTotal[f]});
        if (s.doc.overview.snowDepth != 0.0)
            line += Fmt(u" (%8.3f)", {t.regionWeightTotalSnow[f]});
        if (!Total(s, line))
            return false;
    }
    return WallWeights(s, f) && GableWeights(s, f);
}
