// The required-strength sheets: the sheet sequence, the opening of a floor sheet and the area tables.
#include "reports/pages/DrawKeisan2.h"

#include <algorithm>
#include <cmath>

#include "engine/RegionWeights.h"
#include "model/ModelIndex.h"
#include "model/YukaKindTable.h"
#include "platform/Text.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/pages/DrawKeisan2Sheet.h"
#include "reports/pages/DrawKeisan2Summary.h"
#include "reports/pages/DrawKeisan2Weights.h"
#include "reports/plan/ReportPlan.h"
#include "state/Document.h"

namespace {

// FloorSheet prints these seven lines at x 150 mm, at y 40, 45, … 70 mm.
constexpr std::u16string_view YUKA_LEGEND[7] = {u"(0):２階床",   u"(1):吹抜部",   u"(2):跳出バルコニー",
                                                u"(3):軽い屋根", u"(4):重い屋根", u"(5):小屋裏収納",
                                                u"(6):最大矩形"};

// A table's heading block and one row, mm: the block never stands at a sheet's foot without a row.
constexpr double HEAD_MM = 5.0 + 3.5 + 1.0;
// ROW_MM matches the 4.0 mm Line used by each area table row.
constexpr double ROW_MM = 4.0;

// Kinds 10..13 are left out of the area tables. Their index still counts, so the printed row
// numbers show gaps where they were.
bool IsEaves(int kind) {
    return kind >= 10 && kind <= 13;
}

// A kind outside the table prints a factor of 0. hitsuyouHou 3 reads its own factor table.
double Factor(const Overview& o, int kind) {
    if (kind < 0 || kind >= YUKA_KINDS)
        return 0.0;
    return o.hitsuyouHou == 3 ? SANTEI_KEISU_HOU3[kind] : SANTEI_KEISU[kind];
}

// The kind-name field (characters 7 to 19) keeps its width beside double-width names: its blanks become
// ideographic ones.
std::u16string WidenNameField(std::u16string row) {
    // Only positions 7..19 that exist in the row are changed, so a short row is never read past
    // its end.
    for (std::size_t i = 7; i <= 19 && i < row.size(); ++i)
        if (row[i] == u' ')
            row[i] = u'\u3000';
    return row;
}

// A grid index that OnGrid rejects prints as blank instead of indexing the name arrays.
std::u16string_view XName(const Model& m, int i) {
    return OnGrid(i) ? TextView(m.toorishinXName[i]) : std::u16string_view{};
}
std::u16string_view YName(const Model& m, int j) {
    return OnGrid(j) ? TextView(m.toorishinYName[j]) : std::u16string_view{};
}

// A storey with no rectangles prints nothing, not even the heading. Room asks for the heading plus
// one row at once, and its false result ends the whole render.
bool RectTable(Keisan2Sheet& s, int f) {
    const Model& m = s.doc.model;
    const StrengthResults& r = s.doc.strength;
    const int count = std::clamp(m.yukaRectCount[s.plan][f], 0, MAX_YUKA_RECT);
    if (count == 0)
        return true;
    s.heading.clear();
    if (!s.Room(HEAD_MM + ROW_MM))
        return false;
    s.Head(
        {{5.0, u"矩形　　　                       重付     左下      左下      右上      右上        矩形     算定用"},
         {3.5, u"No.　     種類　　　             係数      (X)       (Y)       (X)       (Y)        面積      面積 "},
         {1.0, u""}});
    for (int i = 0; i < count; ++i) {
        const YukaRectRec& y = m.yukaRect[s.plan][f][i];
        if (!IsEaves(y.shiyou)) {
            // The left-lower pair takes the smaller x index with the larger y index, and the
            // right-upper pair the larger x with the smaller y. The corners therefore print the
            // same whichever order they were entered.
            const std::u16string row =
                Fmt(u"%2i     %-13ls%4.2f     %-6s    %-6s    %-6s    %-6s   %8.3f  %8.3f",
                    {i + 1, YukaLabelName(y.shiyou), Factor(s.doc.overview, y.shiyou), XName(m, std::min(y.x1, y.x2)),
                     YName(m, std::max(y.y1, y.y2)), XName(m, std::max(y.x1, y.x2)), YName(m, std::min(y.y1, y.y2)),
                     r.rectFloorArea[s.plan][f][i], r.rectCalcArea[s.plan][f][i]});
            s.Line(4.0, WidenNameField(row));
        }
        // BreakCheck runs for every index, including skipped eaves rows; false means stop.
        if (!s.BreakCheck())
            return false;
    }
    return true;
}

// This mirrors RectTable, except that the three vertices print in the order they were entered.
bool TriTable(Keisan2Sheet& s, int f) {
    const Model& m = s.doc.model;
    const StrengthResults& r = s.doc.strength;
    const int count = std::clamp(m.yukaTriCount[s.plan][f], 0, MAX_YUKA_TRI);
    if (count == 0)
        return true;
    s.heading.clear();
    if (!s.Room(HEAD_MM + ROW_MM))
        return false;
    s.Head(
        {{5.0, u"三角　　　                       重付   No.1   No.1   No.2   No.2   No.3   No.3     三角     算定用"},
         {3.5, u"No.      種類　　　              係数    (X)    (Y)    (X)    (Y)    (X)    (Y)     面積      面積 "},
         {1.0, u""}});
    for (int i = 0; i < count; ++i) {
        const YukaTriRec& t = m.yukaTri[s.plan][f][i];
        if (!IsEaves(t.shiyou)) {
            const std::u16string row =
                Fmt(u"%2i     %-13ls%4.2f   %-6s %-6s %-6s %-6s %-6s %-6s%8.3f  %8.3f",
                    {i + 1, YukaLabelName(t.shiyou), Factor(s.doc.overview, t.shiyou), XName(m, t.x1), YName(m, t.y1),
                     XName(m, t.x2), YName(m, t.y2), XName(m, t.x3), YName(m, t.y3), r.triFloorArea[s.plan][f][i],
                     r.triCalcArea[s.plan][f][i]});
            s.Line(4.0, WidenNameField(row));
        }
        if (!s.BreakCheck())
            return false;
    }
    return true;
}

// The storey's sums and, under the quarter method, the areas of its four strips, kept together on one sheet. False
// when the renderer must stop.
bool AreaTotals(Keisan2Sheet& s, int f) {
    const StrengthResults& r = s.doc.strength;
    const int p = s.plan;
    const bool sums = s.doc.overview.hitsuyouHou == 1, strips = s.doc.overview.banHou == 1;
    // For example, with both options the request is 5 + 15 + 20 = 40 mm. That covers the 5 mm
    // total line, three 5 mm sum lines, and the 4 mm gap plus four 4 mm strip lines.
    if (!s.Room(5.0 + (sums ? 15.0 : 0.0) + (strips ? 20.0 : 0.0)))
        return false;
    s.Line(5.0, Fmt(u"　計　　　                                                                       %8.3f  %8.3f",
                    {r.floorArea[p][f], r.calcFloorArea[p][f]}));
    if (sums) {
        s.Line(5.0, Fmt(u"　屋根計                                                                             %8.3f",
                        {r.roofAreaSum[p][f]}));
        s.Line(5.0, Fmt(u"　壁計  　                                                                           %8.3f",
                        {r.wallAreaSum[p][f]}));
        s.Line(5.0, Fmt(u"　床計  　                                                                           %8.3f",
                        {r.floorAreaSum[p][f]}));
    }
    if (strips) {
        s.Advance(4.0);
        s.Line(4.0, u"領域毎の床面積");
        s.Line(4.0, Fmt(u"%i 階", {f + 1}));
        s.Line(4.0, u"方向Ｘ　　領域ａ　　領域ｂ　　方向Ｙ　領域イ　　領域ロ");
        // regionArea's first index runs a, b for direction X, then イ, ロ for direction Y.
        s.Line(4.0, Fmt(u"　　　　%8.3f  %8.3f  　　　　%8.3f  %8.3f",
                        {r.regionArea[0][p][f], r.regionArea[1][p][f], r.regionArea[2][p][f], r.regionArea[3][p][f]}));
    }
    return true;
}

// One floor sheet with its continuation sheets; false when the renderer must stop.
bool FloorSheet(Keisan2Sheet& s, int f, int page) {
    // Methods 1..3 title the sheet by floor area and print area tables. Method 0 prints weight
    // tables. Any other method gets the plan, title and legend only.
    const int method = s.doc.overview.hitsuyouHou;
    s.c = &s.w.Begin();
    s.heading.clear();
    DrawReportPlan(*s.c, s.doc, s.plan, PLAN_MODE_KEISAN2, f, s.scale, page);
    const std::u16string_view title =
        method >= 1 && method <= 3 ? u"%s必要耐力（%2i階床面積）" : u"%s必要耐力（%2i階重量）";
    s.Title(Fmt(title, {PLAN_PREFIXES[s.plan], f + 1}), 6.0, 3.0);
    s.TableFont();
    for (int i = 0; i < 7; ++i)
        s.c->TextOut(MMToDevice(150, s.scale), MMToDevice(40 + 5 * i, s.scale), Fmt(u"%s", {YUKA_LEGEND[i]}));
    // The tables start at 147 mm, below the plan and legend.
    s.y = MMToDevice(147, s.scale);
    if (method >= 1 && method <= 3) {
        if (!RectTable(s, f) || !TriTable(s, f) || !AreaTotals(s, f))
            return false;
    } else if (method == 0 && !Keisan2WeightTables(s, f)) {
        return false;
    }
    return s.End(true);
}

} // namespace

int DrawKeisan2(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    // kaisuu counts storeys above the first, so kaisuu 1 gives two floor sheets. The clamp keeps
    // at least one and at most MAX_FLOORS.
    const int storeys = std::clamp(doc.model.kaisuu[plan] + 1, 1, MAX_FLOORS);
    SheetWriter w(doc, target, PAGE_KEISAN2, scale, page);
    Keisan2Sheet s{{doc, w, scale, 20.0, 1.5, PAGE_BREAK_MM}};
    s.plan = plan;
    // A return of 1 means the renderer was stopped partway, and 0 means every sheet was written.
    for (int f = 0; f < storeys; ++f)
        if (!FloorSheet(s, f, page))
            return 1;
    const bool snow = doc.overview.snowDepth != 0.0;
    // The plain summary always follows the floor sheets. A second, snow-load summary follows only
    // when a snow depth is set.
    if (!Keisan2Summary(s, false, snow))
        return 1;
    if (snow && !Keisan2Summary(s, true, false))
        return 1;
    return 0;
}
