// The wall-strength sheets.
#include "reports/pages/DrawKeisan4.h"

#include <algorithm>

#include "plan/BraceRow.h"
#include "plan/KabeFrame.h"
#include "editor/KabeNames.h"
#include "model/ModelIndex.h"
#include "platform/Text.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "reports/TableSheets.h"
#include "state/Document.h"

namespace {

// A column's strength counts by its deterioration: none for 劣化, half for 部分, all for なし.
constexpr double HASHIRA_REKKA_FACTOR[3] = {0.0, 0.5, 1.0};
// Blank cells before a subtotal and before a direction total.
constexpr int SUBTOTAL_INDENT = 146;
// The steps of a subtotal and of a row, mm: a subtotal or total starts where one row more would still fit.
constexpr double SUBTOTAL_MM = 4.0;
constexpr double ROW_MM = 4.0;
// The closing rule spans the rows, 158 cells (the widest row and the subtotals), and so ends inside the page area.
constexpr int RULE_CHARS = 79;
constexpr int TOTAL_INDENT = 139;
// The class-name field of a wall row holds at least this many cells; its blanks print as wide spaces so that
// the columns after it keep their places.
constexpr int CLASS_FIELD = 10;

constexpr std::u16string_view HEADING1 =
    u" 方 補強 通り   始点   終点  　　　　　　　　 　　　    　　　   　        基準  基準 開口  修正   "
    u"柱頭柱脚接合部　　　　劣化　　 最小低  低減修  耐力";
constexpr std::u16string_view HEADING2 =
    u" 向 番号  名    座標   座標   壁タイプ   　     　　仕様記号      　 壁長  耐力  剛性 係数  耐力 　仕様  "
    u"　基礎 低減　　程度 係数 減係数  正耐力 有効長  耐力";

template <class Row, int N> std::u16string_view Kigou(const Row (&rows)[N], int row) {
    return row >= 0 && row < N ? TextView(rows[row].kigou) : std::u16string_view{};
}

std::u16string_view LineName(const char16_t (&names)[GRID_LINES][TOORISHIN_NAME_LEN], int i) {
    return OnGrid(i) ? TextView(names[i]) : std::u16string_view{};
}

// The row of wall i in the table of direction dir (0 X, 1 Y) under the grid line key.
std::u16string WallRow(const TableSheets& s, int dir, int i, int key, double& strength) {
    const Model& m = s.doc.model;
    const KabeRec& r = m.kabe[s.plan][s.floor][i];
    const KabeKeisanRec& k = s.doc.strength.kabeKeisan[s.plan][s.floor][i][KABE_CASE_BOTH];
    const KabeKeisanSnowRec& ks = s.doc.strength.kabeKeisanSnow[s.plan][s.floor][i][KABE_CASE_BOTH];
    const bool oblique = dir == 0 ? r.y1 != r.y2 : r.x1 != r.x2;
    strength = s.snow ? (dir == 0 ? ks.strengthX : ks.strengthY) : (dir == 0 ? k.strengthX : k.strengthY);
    if (oblique)
        strength /= 2.0;
    const std::u16string number = k.kaishuFlag != 0 ? Fmt(u"(%2i)", {k.hokyouNo}) : std::u16string(u"  ");
    const auto& keyNames = dir == 0 ? m.toorishinYName : m.toorishinXName;
    const auto& endNames = dir == 0 ? m.toorishinXName : m.toorishinYName;
    const std::u16string prefix = Fmt(dir == 0 ? u" Ｘ %4s %-6s %-6s %-6s " : u" Ｙ %4s %-6s %-6s %-6s ",
                                      {number, LineName(keyNames, key), LineName(endNames, dir == 0 ? r.x1 : r.y1),
                                       LineName(endNames, dir == 0 ? r.x2 : r.y2)});
    const std::u16string_view className = KabeIchiName(k.kabeClass);
    const std::u16string_view rekkaFormat = dir == 0 && oblique ? u"%6.3f" : u"%5.2f ";
    std::u16string row = prefix;
    row += Fmt(u"%-10ls%-16s  %-6.3f %-5.2f%5.0f%5.2f %-6.3f%4s%1i%5s%6.3f%4s%1i",
               {className, KabeShiyouKigou(m, r), k.length, k.strength, k.stiffness, k.openingFactor,
                k.strength * k.openingFactor, SetsugouName(k.setsugou), k.classLower + 1, KisoClassName(k.kiso),
                s.snow ? ks.reductionFactor : k.reductionFactor, RekkaName(r.rekka), k.classTop + 1});
    row += Fmt(rekkaFormat, {k.rekkaFactor});
    row += Fmt(u"%6.3f  %-6.3f  %-6.3f%6.3f",
               {s.snow ? ks.appliedFactor : k.appliedFactor, s.snow ? ks.reducedStrength : k.reducedStrength,
                k.effectiveLength, strength});
    const std::size_t start = prefix.size(), end = start + std::max<std::size_t>(CLASS_FIELD, className.size());
    for (std::size_t j = start; j < end && j < row.size(); ++j)
        if (row[j] == u' ')
            row[j] = u'\u3000';
    return row;
}

std::u16string NoteLine(const KabeRec& r) {
    std::u16string note;
    if (r.luDoubuchi == 1)
        note += u"  左上面材胴縁75下地";
    else if (r.luDoubuchi == 2)
        note += u"  左上面材胴縁下地";
    if (r.rdDoubuchi == 1)
        note += u"  右下面材胴縁75下地";
    else if (r.rdDoubuchi == 2)
        note += u"  右下面材胴縁下地";
    const std::pair<std::u16string_view, double> heights[] = {{u"  壁の高さ＝%5.3f", r.takasa},
                                                              {u"  筋かいの高さ＝%5.3f", r.sujiTakasa},
                                                              {u"  土塗り壁の高さ＝%5.3f", r.tsuchiTakasa},
                                                              {u"  左上面材の高さ＝%5.3f", r.luTakasa},
                                                              {u"  右下面材の高さ＝%5.3f", r.rdTakasa}};
    for (const auto& [format, value] : heights)
        if (value != 0.0)
            note += Fmt(format, {value});
    return note;
}

// The columns that carry strength in the direction, in the order along the table's grid lines.
bool HashiraRows(TableSheets& s, int dir) {
    const Model& m = s.doc.model;
    const EvalResults& e = s.doc.eval;
    const int count = std::clamp(m.hashiraCount[s.plan][s.floor], 0, MAX_HASHIRA);
    for (int n = 0; n < count; ++n) {
        const int i = (dir == 0 ? e.hashiraJunY : e.hashiraJunX)[s.plan][s.floor][n];
        if (i < 0 || i >= count)
            continue;
        const HashiraRec& h = m.hashira[s.plan][s.floor][i];
        const HashiraKeisanRec& k = e.hashiraKeisan[s.plan][s.floor][i];
        const double strength = dir == 0 ? k.strengthX : k.strengthY;
        if (strength == 0.0)
            continue;
        if (s.Break())
            return true;
        const double factor = h.rekka >= 0 && h.rekka < 3 ? HASHIRA_REKKA_FACTOR[h.rekka] : 0.0;
        const std::u16string_view key = dir == 0 ? LineName(m.toorishinYName, h.y) : LineName(m.toorishinXName, h.x);
        const std::u16string_view other = dir == 0 ? LineName(m.toorishinXName, h.x) : LineName(m.toorishinYName, h.y);
        s.Line(4.0, Fmt(dir == 0 ? u" Ｘ      %-6s %-6s        %-16s%-16s             %-5.2f%5.0f"
                                   u"                                %4s %5.2f %5.2f   %-6.3f        %6.3f"
                                 : u" Ｙ      %-6s %-6s        %-16s%-16s             %-5.2f%5.0f"
                                   u"                                %4s %5.2f %5.2f   %-6.3f        %6.3f",
                        {key, other, u"", u"", strength, dir == 0 ? k.stiffnessX : k.stiffnessY, RekkaName(h.rekka),
                         factor, factor, strength * factor, strength * factor}));
    }
    return false;
}

// The table of one direction: wall rows grouped by grid line with their subtotals, the columns under 方法２ and
// the direction total. True when the page function is to return.
bool Table(TableSheets& s, int dir) {
    const StrengthResults& st = s.doc.strength;
    const Model& m = s.doc.model;
    const Overview& o = s.doc.overview;
    const int* list = dir == 0 ? st.kabeListX[s.plan][s.floor] : st.kabeListY[s.plan][s.floor];
    const int* keys = dir == 0 ? st.kabeListXKey[s.plan][s.floor] : st.kabeListYKey[s.plan][s.floor];
    const int count = std::clamp(dir == 0 ? st.kabeListXCount[s.plan][s.floor] : st.kabeListYCount[s.plan][s.floor], 0,
                                 KABE_LIST_MAX);
    const int walls = std::clamp(m.kabeCount[s.plan][s.floor], 0, MAX_KABE);
    bool open = false;
    int openKey = 0;
    double subtotal = 0.0;
    const std::u16string subtotalIndent(SUBTOTAL_INDENT, u' ');
    for (int n = 0; n < count; ++n) {
        const int i = list[n];
        if (i < 0 || i >= walls)
            continue;
        const KabeRec& r = m.kabe[s.plan][s.floor][i];
        const KabeKeisanRec& k = st.kabeKeisan[s.plan][s.floor][i][KABE_CASE_BOTH];
        if (k.strength == 0.0)
            continue;
        // Under 方法２ walls with an opening count through the columns.
        if (o.houhou == 1 && r.shurui != KABE_MUKAIKOU)
            continue;
        const bool straight = dir == 0 ? r.y1 == r.y2 : r.x1 == r.x2;
        // An oblique wall is listed in both directions; where it carries no strength in this one, a row of 0.000
        // would read as a lost value, so it has none.
        if (!straight && (dir == 0 ? k.strengthX : k.strengthY) == 0.0)
            continue;
        const int key = straight ? (dir == 0 ? r.y1 : r.x1) : keys[n];
        if (open && key != openKey) {
            if (s.Need(SUBTOTAL_MM + ROW_MM))
                return true;
            s.Line(4.0, subtotalIndent + Fmt(u"小計- %6.3f", {subtotal}));
            subtotal = 0.0;
        }
        open = true;
        openKey = key;
        double strength = 0.0;
        const std::u16string row = WallRow(s, dir, i, key, strength);
        const std::u16string note = NoteLine(r);
        if (s.Break())
            return true;
        s.Line(4.0, row);
        if (!note.empty())
            s.Line(4.0, note);
        subtotal += strength;
    }
    if (s.Need(SUBTOTAL_MM + ROW_MM))
        return true;
    s.Line(4.0, subtotalIndent + Fmt(u"小計- %6.3f", {subtotal}));
    if (o.houhou == 1) {
        if (s.Need(5.0 + ROW_MM))
            return true;
        s.Line(5.0, u"柱の耐力");
        if (HashiraRows(s, dir))
            return true;
    }
    const double total = (s.snow ? st.qwSnow : st.qw)[dir][s.plan][s.floor][0];
    if (s.Need(4.0 + 4.0 + ROW_MM))
        return true;
    s.Advance(4.0);
    s.Line(4.0,
           std::u16string(TOTAL_INDENT, u' ') + Fmt(dir == 0 ? u"Ｘ方向　計= %7.3f" : u"Ｙ方向　計= %7.3f", {total}));
    return false;
}

} // namespace

std::u16string KabeShiyouKigou(const Model& m, const KabeRec& r) {
    const BraceRowRec brace = BraceRowOf(r.suji, r.tanbu);
    std::u16string s = u" ";
    s += Kigou(m.menzaiYouso, r.menzai1);
    s += u' ';
    s += Kigou(m.sujiYouso, brace.row);
    s += r.suji >= 2 && r.tasuki == 1 ? u'W' : u' ';
    s += brace.starred ? u'*' : u' ';
    s += u' ';
    s += Kigou(m.tsuchiYouso, r.tsuchi);
    s += u' ';
    s += Kigou(m.menzaiYouso, r.menzai2);
    return s;
}

int DrawKeisan4(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    const Overview& o = doc.overview;
    const StrengthResults& st = doc.strength;
    const int storeys = std::max(StoreyCount(doc.model, plan), 1);
    SheetWriter w(doc, target, PAGE_KEISAN4, scale, page);
    TableSheets s{doc, w, scale, 10.0, 1.2, KABE_PAGE_BREAK_MM};
    s.plan = plan;
    return ForEachFloorSheet(s, o.snowDepth != 0.0, storeys, [&] {
        const int floor = s.floor;
        std::u16string title = Fmt(o.houhou == 1 ? u"%s壁・柱耐力剛性（%2i階）" : u"%s壁耐力剛性（%2i階）",
                                   {PLAN_PREFIXES[plan], floor + 1});
        if (s.snow)
            title += u"   積雪時";
        s.Title(title);
        s.TableFont();
        s.y = MMToDevice(20.0, scale);
        s.Head({{4.0, std::u16string(HEADING1)}, {3.5, std::u16string(HEADING2)}});
        if (Table(s, 0))
            return true;
        // The Y table has no heading of its own: it starts where its first two rows fit.
        if (s.Need(6.0 + 2 * ROW_MM))
            return true;
        s.Advance(6.0);
        if (Table(s, 1))
            return true;
        if (s.Need(4.0 + 6.0 + 4.0))
            return true;
        s.Advance(4.0);
        s.Line(6.0, std::u16string(RULE_CHARS, u'\u2500'));
        s.Line(4.0, Fmt(u"　  Ｘ方向耐力計＝ %8.3f      Ｙ方向耐力計＝ %8.3f　  Ｘ方向剛性計＝ %8.3f      "
                        u"Ｙ方向剛性計＝ %8.3f",
                        {st.qw[0][plan][floor][0], st.qw[1][plan][floor][0], st.sumL[0][plan][floor][0],
                         st.sumL[1][plan][floor][0]}));
        return false;
    });
}
