// The reduction-factor sheet: the eKfl table by the quarter method or the eccentricity ratio, the deterioration
// table of the thirteen survey items, and the score table. Its tables are aligned with blanks in the fixed-pitch
// face and drawn in raw millimetres, without the sheet shift.
#include "reports/pages/DrawKeisan3.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/ReportScores.h"
#include "reports/SheetWriter.h"
#include "state/Document.h"
#include "state/ScoreCase.h"

namespace {

constexpr ReportFace G = ReportFace::FONT_GOTHIC;
constexpr std::u16string_view TITLE = u"［低減係数の算出］";
// From the score table's heading to the foot of its last row with one storey, mm; each storey more adds 10.
constexpr int SCORE_TABLE_MM = 25;

// The floor classes Ⅰ..Ⅲ, short in the eccentricity table, long in the quarter-method heading.
constexpr std::u16string_view YUKA_SHIYOU_SHORT[3] = {u" Ⅰ ", u" Ⅱ ", u" Ⅲ "};
constexpr std::u16string_view YUKA_SHIYOU_LONG[3] = {u" Ⅰ：合板 ", u" Ⅱ：火打ち＋荒床 ", u" Ⅲ：火打ち無し "};

std::u16string_view YukaShiyouName(const std::u16string_view (&names)[3], int shiyou) {
    return shiyou >= 0 && shiyou < 3 ? names[shiyou] : std::u16string_view();
}

// The half-width cell of the body size, mm.
constexpr double BODY_CELL_MM = 1.3;

void Line(Canvas& c, double scale, double y, std::u16string_view text, double x = 20) {
    c.TextOut(MMToDevice(x, scale), MMToDevice(y, scale), text);
}

void UseFont(Canvas& c, double scale, double h, double w) {
    c.SetFont(ReportFont(c, G, h, w, 400, scale));
}

constexpr std::u16string_view QUARTER_ROW[4] = {
    u"%2i Ｘ  ａ  　%6.3f　　　　　　　 %6.3f　　　　　　　    %6.3f 　　　　　　    %6.3f　　　　   %6.3f",
    u"%2i Ｘ  ｂ  　%6.3f　　　　　　　 %6.3f　　　　　　　    %6.3f 　　　　　　    %6.3f　　　　   %6.3f",
    u"%2i Ｙ  イ  　%6.3f　　　　　　　 %6.3f　　　　　　　    %6.3f 　　　　　　    %6.3f　　　　   %6.3f",
    u"%2i Ｙ  ロ  　%6.3f　　　　　　　 %6.3f　　　　　　　    %6.3f 　　　　　　    %6.3f　　　　   %6.3f",
};
// The rows of a storey's sides relative to the cursor, and of eKfl between the two sides of a direction.
constexpr int QUARTER_ROW_Y[4] = {3, 8, 14, 19};
constexpr int QUARTER_EKFL_Y[2] = {5, 16};

// 四分割法: per storey the required and the wall strength of each side strip, Pe = Qr / 4 of the other elements,
// P = Pe + Pw, the sufficiency ratio Pw / Qr the factor came from (headed so), and eKfl per direction. Returns the
// cursor after it.
int QuarterTable(Canvas& c, double scale, const Document& doc, int p, int top) {
    const StrengthResults& s = doc.strength;
    const EvalResults& ev = doc.eval;
    Line(c, scale, 19,
         Fmt(u"　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　床仕様　%24s",
             {YukaShiyouName(YUKA_SHIYOU_LONG, ev.yukaShiyou[p][0])}));
    Line(c, scale, 29,
         u"　 方  領  領域の必要耐力　領域内の壁の耐力の合計　その他の耐震要素の耐力　領域の保有する強さ　　 "
         u"充足率　　耐力要素の配置等による");
    Line(c, scale, 33,
         u"階 向  域  　　Ｑｒ　　　　　　　　Ｐｗ　　　　　　　　Ｐｅ＝Ｑｒ／４　　　　　　　Ｐ　　　　　Ｐｗ／Ｑｒ　"
         u"　　 低減係数Ｅ");
    int r = 36;
    for (int f = top; f >= 0; --f) {
        for (int side = 0; side < 4; ++side) {
            const double qr = s.qrRegion[side][p][f];
            const double pw = s.pw[side][p][f];
            Line(c, scale, r + QUARTER_ROW_Y[side],
                 Fmt(QUARTER_ROW[side], {f + 1, qr, pw, qr / 4, qr / 4 + pw, ev.sufficiencyRatio[side][p][f]}));
        }
        for (int dir = 0; dir < 2; ++dir)
            Line(c, scale, r + QUARTER_EKFL_Y[dir],
                 std::u16string(113, u' ') + Fmt(u"%6.3f", {ReportScoreRow(doc, p, f, dir).eKfl}));
        r += 22;
    }
    return r;
}

// 偏心率法: per storey and direction the eccentricity ratio of the shown case's loading, the floor class and
// eKfl. Returns the cursor after it.
int EccentricityTable(Canvas& c, double scale, const Document& doc, int p, int top) {
    Line(c, scale, 26, u"　 　　  　　　　　　　　  耐力要素の配置等による");
    Line(c, scale, 30, u"階 方向  偏心率　  床仕様　　　  低減係数 eＫfl");
    constexpr std::u16string_view ROW[2] = {u"%2i  Ｘ 　%6.3f　 %6s　      %6.3f",
                                            u"%2i  Ｙ   %6.3f   %6s        %6.3f"};
    int r = 33;
    for (int f = top; f >= 0; --f) {
        const std::u16string_view shiyou = YukaShiyouName(YUKA_SHIYOU_SHORT, doc.eval.yukaShiyou[p][f]);
        for (int dir = 0; dir < 2; ++dir) {
            const ScoreRowRec row = ReportScoreRow(doc, p, f, dir);
            const double re = doc.strength.re[dir][p][f][CASE_VARIANT[row.scoreCase]];
            Line(c, scale, r + 3 + 3 * dir, Fmt(ROW[dir], {f + 1, re, shiyou, row.eKfl}));
        }
        r += 6;
    }
    return r;
}

// One row of the deterioration table: its y from the table's top, the x range of the rule above it, its text, and
// the item whose points it prints with their y (−1 for none).
struct RekkaRow {
    double y;
    double ruleFrom, ruleTo;
    std::u16string_view text;
    int item;
    double pointsY;
};
constexpr RekkaRow REKKA_ROWS[] = {
    {15, 18, 180, u"  屋根 　　金属板　　　　　　　変退色、さび、さび穴、ずれ、めくれがある", 0, 18},
    {21, 33, 150, u" 葺き材　　瓦・スレート　　　　割れ、欠け、ずれ、欠落がある", -1, 0},
    {27, 18, 180, u"   樋　　　軒・呼び樋　　    　変退色、さび、割れ、ずれ、欠落がある", 1, 27},
    {33, 33, 180, u" 　　　　　竪樋　　　　　　　　変退色、さび、割れ、ずれ、欠落がある", 2, 33},
    {39, 18, 180, u" 　　　　　木製板、合板　　　　水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある", -1, 0},
    {45, 33, 150, u"  外壁 　　窯業系サイディング　こけ、割れ、ずれ、欠落、シール切れがある", 3, 45},
    {51, 33, 150, u" 仕上げ　　金属サイディング　　変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある", -1,
     0},
    {57, 33, 150, u" 　　　　　モルタル　　　　　　こけ、0.3mm以上の亀裂、剥落がある", -1, 0},
    {63, 18, 180, u" 　露出した躯体　              水浸み痕、こけ、腐朽、蟻道、蟻害がある", 4, 63},
    {69, 18, 180, u"バ 　　　　木製板、合板　　　　水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある", -1, 0},
    {75, 33, 150, u"ル  手すり 窯業系サイディング　こけ、割れ、ずれ、欠落、シール切れがある", 5, 75},
    {81, 33, 150, u"コ    壁　 金属サイディング　　変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある", -1,
     0},
    {87, 33, 180, u"ニ 　　　　外壁との接合部　　　外壁面との接合部に亀裂、隙間、緩み、シール切れ・剥離がある", 6, 87},
    {93, 23, 180, u"｜  床排水　　　　　　　　　　 壁面を伝って流れている、または排水の仕組みが無い", 7, 93},
    {99, 18, 180, u"内 一般室  内壁、窓下　　　　　水浸み痕、はがれ、亀裂、カビがある", 8, 99},
    {105, 23, 180, u"壁  浴室　 タイル壁　　　　　　目地の亀裂、タイルの割れがある", 9, 108},
    {111, 33, 150, u" 　　　　  タイル以外　　　　　水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある", -1, 0},
    {117, 18, 180, u" 　 床面　 一般室　　　　　　　傾斜、過度の振動、床鳴りがある", 10, 117},
    {123, 33, 180, u"床 　　　　廊下　　　　　　　　傾斜、過度の振動、床鳴りがある", 11, 123},
    {129, 23, 180, u" 　 床下　　　　　　　　　　　 基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある", 12, 129},
};

// The frame's verticals: x and the y ranges from the table's top.
struct Vertical {
    double x, from, to;
};
constexpr Vertical REKKA_VERTICALS[] = {
    {18, 7.5, 149.5}, {23, 67.5, 133.5}, {33, 7.5, 61.5},   {33, 67.5, 91.5},  {33, 97.5, 133.5},
    {59, 7.5, 133.5}, {150, 7.5, 139.5}, {165, 7.5, 139.5}, {180, 7.5, 149.5},
};

// 劣化度: the survey's points of every item, their sums and the stored dK (with its lower bound), never a factor
// recomputed from the printed sums. Drawn from the table's top D.
void RekkaTable(Canvas& c, double scale, const Overview& o, int d) {
    Line(c, scale, d, u"劣化度による低減係数");
    DrawLineAbsMM(c, scale, 18, d + 7.5, 180, d + 7.5);
    for (const Vertical& v : REKKA_VERTICALS)
        DrawLineAbsMM(c, scale, v.x, d + v.from, v.x, d + v.to);
    // One cell in from the rows' margin, as the rows' own columns, so that no rule runs through its words.
    Line(c, scale, d + 9, u" 部位 　　材料、部材等　　　　劣化事象", 20 + BODY_CELL_MM);
    Line(c, scale, d + 9, u"存在点数  劣化点数", 153);

    int sonzai = 0, rekka = 0;
    for (const RekkaRow& row : REKKA_ROWS) {
        DrawLineAbsMM(c, scale, row.ruleFrom, d + row.y - 1.5, row.ruleTo, d + row.y - 1.5);
        Line(c, scale, d + row.y, row.text);
        if (row.item < 0)
            continue;
        Line(c, scale, d + row.pointsY, Fmt(u"%3i       %3i", {o.sonzaiTensuu[row.item], o.rekkaTensuu[row.item]}),
             155);
        sonzai += o.sonzaiTensuu[row.item];
        rekka += o.rekkaTensuu[row.item];
    }
    DrawLineAbsMM(c, scale, 18, d + 133.5, 180, d + 133.5);
    Line(c, scale, d + 135, u" 　　　　　　　　　　　　　　　　　　　　　　合　　計");
    Line(c, scale, d + 135, Fmt(u"%3i       %3i", {sonzai, rekka}), 155);
    DrawLineAbsMM(c, scale, 18, d + 139.5, 180, d + 139.5);
    Line(c, scale, d + 143,
         u"劣化度による低減係数　                                   Ｄ＝１－（劣化点数／存在点数）＝");
    Line(c, scale, d + 143, Fmt(u"%5.2f", {o.dK}), 162);
    DrawLineAbsMM(c, scale, 18, d + 149.5, 180, d + 149.5);
}

// 上部構造評点 from the top storey down, each value the evaluation's: edQu / Qr is the printed score.
void ScoreTable(Canvas& c, double scale, const Document& doc, int p, int top, int e) {
    UseFont(c, scale, 3.5, 1.75);
    Line(c, scale, e, u"［上部構造評点］");
    UseFont(c, scale, 3, 1.5);
    Line(c, scale, e + 7, u"　 方  壁･柱の耐力 配置などによる　　劣化度　　　保有耐力　　　 必要耐力　 上部構造評点");
    Line(c, scale, e + 11, u"階 向  　Ｑu(kN)　 低減係数 eＫfl　 　dＫ 　　　edＱu (kN)　　　Ｑr (kN)　　Ｑu／Ｑr");
    constexpr std::u16string_view ROW[2] = {
        u"%2i Ｘ    %7.3f   　 %7.3f　　　%7.3f 　  %7.3f 　       %7.3f    %7.2f",
        u"%2i Ｙ    %7.3f   　 %7.3f　　　%7.3f 　  %7.3f 　       %7.3f    %7.2f",
    };
    int r = e + 14;
    for (int f = top; f >= 0; --f) {
        for (int dir = 0; dir < 2; ++dir) {
            const ScoreRowRec row = ReportScoreRow(doc, p, f, dir);
            Line(c, scale, r + 4 + 4 * dir,
                 Fmt(ROW[dir], {f + 1, row.qu, row.eKfl, row.dK, row.edQu, row.qr, row.score}));
        }
        r += 10;
    }
}

} // namespace

int DrawKeisan3(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_KEISAN3, scale, page);
    Canvas& c = w.Begin();
    const int p = plan;
    const int top = ReportTopFloor(doc, p);

    UseFont(c, scale, 3.5, 1.75);
    Line(c, scale, 10, TITLE);
    UseFont(c, scale, 3, BODY_CELL_MM);
    Line(c, scale, 19, u"耐力要素の配置等による低減係数");
    const int r =
        doc.overview.banHou == 1 ? QuarterTable(c, scale, doc, p, top) : EccentricityTable(c, scale, doc, p, top);

    c.SetPen(Pen{BLACK, MMToDevice(0.1, scale)});
    c.SetBrushStyle(BrushStyle::Clear);
    const int d = r + 15;
    RekkaTable(c, scale, doc.overview, d);
    // The score table, the decisive figures, stands 13.5 mm below the deterioration table, or closer so that its
    // last row stays on the page; where even 4.5 mm below it does not reach (the quarter method on three storeys),
    // it goes on a continuation sheet.
    const int height = SCORE_TABLE_MM + 10 * top;
    int e = std::min(d + 163, static_cast<int>(PAGE_AREA_HEIGHT_MM) - height);
    if (e < d + 154) {
        if (w.End(true))
            return 1;
        w.Begin();
        UseFont(c, scale, 3.5, 1.75);
        Line(c, scale, 10, std::u16string(TITLE) + u"（続き）");
        e = 19;
    }
    ScoreTable(c, scale, doc, p, top, e);
    w.End(false);
    return 0;
}
