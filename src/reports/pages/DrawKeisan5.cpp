// The eccentricity sheets.
#include "reports/pages/DrawKeisan5.h"

#include <algorithm>

#include "plan/KabeFrame.h"
#include "model/ModelIndex.h"
#include "platform/Text.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "reports/TableSheets.h"
#include "reports/plan/ReportPlan.h"
#include "state/Document.h"

namespace {

constexpr std::u16string_view HEADING =
    u"方向  通り名     剛性　   　原点からの距離                                        剛心からの距離";
constexpr std::u16string_view HEADING_X =
    u"                  Lx 　      Y        LxY                                          Y'      LxY'Y'";
constexpr std::u16string_view HEADING_Y =
    u"                  Ly   　    X        LyX                                          X'      LyX'X'";
constexpr std::u16string_view RULE = u"─────────────────────────────────────────────────";
constexpr double ROW_MM = 3.5;
// The result lines after the gap below the tables, mm.
constexpr double RESULTS_MM = 4.0 + 3.5 + 3.5;

// The row of one grid line: its stiffness, moment and torsion sums and the distances of its walls.
struct RowSums {
    bool open = false;
    int key = 0;
    double stiffness = 0.0, moment = 0.0, torsion = 0.0, origin = 0.0, rigid = 0.0;
};

// Adds wall term rec (a no-snow or a snow record) to the row of direction dir (0 X, 1 Y). An oblique wall shows
// under the line of each end with that end's moment and distances, and half its stiffness and torsion each time.
template <class Rec> void AddWall(RowSums& row, const Rec& k, int dir, bool oblique, bool secondEnd) {
    const double stiffness = dir == 0 ? k.stiffnessX : k.stiffnessY;
    if (!oblique) {
        row.stiffness += stiffness;
        row.moment += dir == 0 ? k.lxY1 : k.lyX1;
        row.torsion += dir == 0 ? k.lxYsq1 : k.lyXsq1;
        row.origin = dir == 0 ? k.endY1 : k.endX1;
        row.rigid = dir == 0 ? k.centreDistY1 : k.centreDistX1;
        return;
    }
    row.stiffness += stiffness / 2.0;
    row.torsion += (dir == 0 ? k.lxYsq1 + k.lxYsq2 : k.lyXsq1 + k.lyXsq2) / 2.0;
    if (dir == 0) {
        row.moment += secondEnd ? k.lxY2 : k.lxY1;
        row.origin = secondEnd ? k.endY2 : k.endY1;
        row.rigid = secondEnd ? k.centreDistY2 : k.centreDistY1;
    } else {
        row.moment += secondEnd ? k.lyX2 : k.lyX1;
        row.origin = secondEnd ? k.endX2 : k.endX1;
        row.rigid = secondEnd ? k.centreDistX2 : k.centreDistX1;
    }
}

void Flush(TableSheets& s, const RowSums& row, int dir) {
    const Model& m = s.doc.model;
    const auto& names = dir == 0 ? m.toorishinYName : m.toorishinXName;
    const std::u16string_view name = OnGrid(row.key) ? TextView(names[row.key]) : std::u16string_view{};
    s.Line(3.5, Fmt(dir == 0 ? u" Ｘ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f"
                             : u" Ｙ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
                    {name, row.stiffness, row.origin, row.moment, row.rigid, row.torsion}));
}

// The rows of one direction, one per grid line that carries stiffness. True when the page function is to return.
bool Walk(TableSheets& s, int dir) {
    const StrengthResults& st = s.doc.strength;
    const Model& m = s.doc.model;
    const int* list = dir == 0 ? st.kabeListX[s.plan][s.floor] : st.kabeListY[s.plan][s.floor];
    const int* keys = dir == 0 ? st.kabeListXKey[s.plan][s.floor] : st.kabeListYKey[s.plan][s.floor];
    const int count = std::clamp(dir == 0 ? st.kabeListXCount[s.plan][s.floor] : st.kabeListYCount[s.plan][s.floor], 0,
                                 KABE_LIST_MAX);
    const int walls = std::clamp(m.kabeCount[s.plan][s.floor], 0, MAX_KABE);
    RowSums row;
    for (int n = 0; n < count; ++n) {
        const int i = list[n];
        if (i < 0 || i >= walls)
            continue;
        const KabeRec& r = m.kabe[s.plan][s.floor][i];
        const KabeKeisanRec& k = st.kabeKeisan[s.plan][s.floor][i][KABE_CASE_BOTH];
        const KabeKeisanSnowRec& ks = st.kabeKeisanSnow[s.plan][s.floor][i][KABE_CASE_BOTH];
        const double stiffness =
            s.snow ? (dir == 0 ? ks.stiffnessX : ks.stiffnessY) : (dir == 0 ? k.stiffnessX : k.stiffnessY);
        if (stiffness == 0.0)
            continue;
        const bool straight = dir == 0 ? r.y1 == r.y2 : r.x1 == r.x2;
        const int key = straight ? (dir == 0 ? r.y1 : r.x1) : keys[n];
        if (row.open && key != row.key) {
            Flush(s, row, dir);
            if (s.Break())
                return true;
            row.stiffness = row.moment = row.torsion = 0.0;
        }
        row.open = true;
        row.key = key;
        const bool secondEnd = !straight && key != (dir == 0 ? r.y1 : r.x1) && key == (dir == 0 ? r.y2 : r.x2);
        if (s.snow)
            AddWall(row, ks, dir, !straight, secondEnd);
        else
            AddWall(row, k, dir, !straight, secondEnd);
    }
    if (row.open)
        Flush(s, row, dir);
    return false;
}

// The table of direction dir (0 X, 1 Y) with the storey's sums, which the engine gives: the stiffness along dir,
// the moment, centre of rigidity, eccentricity and torsion across it. True when the page function is to return.
bool DirectionTable(TableSheets& s, int dir, double after) {
    const StrengthResults& st = s.doc.strength;
    const int p = s.plan, f = s.floor, across = 1 - dir;
    s.heading.clear();
    if (s.Need(3.5 + 3.5 + ROW_MM))
        return true;
    s.Head({{3.5, std::u16string(HEADING)}, {3.5, std::u16string(dir == 0 ? HEADING_X : HEADING_Y)}});
    if (Walk(s, dir))
        return true;
    // The sums stay with what follows them: the next table's heading and first row, or the result lines.
    if (s.Need(2.0 + 2.0 + after))
        return true;
    s.Line(2.0, RULE);
    s.Line(2.0, Fmt(dir == 0 ? u"    計  ΣLx=%10.3f     ΣLxY=%10.3f      Ys=%7.3f    ey=%7.3f          Iy=%11.3f"
                             : u"    計  ΣLy=%10.3f     ΣLyX=%10.3f      Xs=%7.3f    ex=%7.3f          Ix=%11.3f",
                    {(s.snow ? st.sumLSnow : st.sumL)[dir][p][f][0],
                     (s.snow ? st.sumLMomentSnow : st.sumLMoment)[across][p][f][0],
                     (s.snow ? st.rigidityCentreSnow : st.rigidityCentre)[across][p][f][0],
                     (s.snow ? st.eccentricitySnow : st.eccentricity)[across][p][f][0],
                     (s.snow ? st.torsionISnow : st.torsionI)[across][p][f][0]}));
    return false;
}

// Fep is left out: the pages run only where the method has no sub-variant that prints it.
void Results(TableSheets& s) {
    const StrengthResults& st = s.doc.strength;
    const int p = s.plan, f = s.floor;
    const auto& radius = s.snow ? st.elasticRadiusSnow : st.elasticRadius;
    const auto& re = s.snow ? st.reSnow : st.re;
    const double kr = (s.snow ? st.krSnow : st.kr)[p][f][0];
    s.Line(3.5, Fmt(u"ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f",
                    {kr, radius[0][p][f][0], re[0][p][f][0]}));
    s.Line(3.5, Fmt(u"                                   rey=(Kr/ΣLy)**1/2=%6.3f   偏心率 Rey=(ex/rey)=%6.3f",
                    {radius[1][p][f][0], re[1][p][f][0]}));
}

} // namespace

int DrawKeisan5(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    const Overview& o = doc.overview;
    const int storeys = std::max(StoreyCount(doc.model, plan), 1);
    const bool withSnow = o.snowDepth != 0.0;
    SheetWriter w(doc, target, PAGE_KEISAN5, scale, page);
    TableSheets s{doc, w, scale, 20.0, 1.5, PAGE_BREAK_MM};
    s.plan = plan;
    return ForEachFloorSheet(s, withSnow, storeys, [&] {
        const int floor = s.floor;
        DrawReportPlan(*s.c, doc, plan, PLAN_MODE_KEISAN5, floor, scale, page, s.snow);
        std::u16string title = Fmt(u"%s剛心･偏心率（%2i階）", {PLAN_PREFIXES[plan], floor + 1});
        if (withSnow)
            title += s.snow ? u"  積雪時" : u"  雪なし時";
        s.Title(title);
        s.TableFont();
        s.y = MMToDevice(142.0, scale);
        if (doc.model.kabeCount[plan][floor] != 0) {
            if (DirectionTable(s, 0, 3.5 + 3.5 + 3.5 + ROW_MM))
                return true;
            s.Advance(3.5);
            if (DirectionTable(s, 1, RESULTS_MM))
                return true;
            s.Advance(4.0);
        }
        Results(s);
        return false;
    });
}
