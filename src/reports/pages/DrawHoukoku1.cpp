// Report sheet 1: the owner and the addressee, the verdict sentence, the seven findings groups and the score
// table with the diagnosis category.
#include "reports/pages/DrawHoukoku1.h"

#include <algorithm>
#include <string>

#include "evaluation/ResultLabels.h"
#include "evaluation/ShownScore.h"
#include "platform/Text.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/ReportScores.h"
#include "reports/SheetWriter.h"
#include "state/Document.h"

namespace {

constexpr ReportFace G = ReportFace::FONT_GOTHIC;
constexpr ReportFace M = ReportFace::FONT_MINCHO;

// One findings group: its label in the label column, and its lines at x 38, 5.5 mm apart.
struct FindingsGroup {
    std::u16string_view label;
    double labelX, labelY;
    int lines;
    double firstLineY;
};

// Line `line` of findings group `group` of the overview.
std::u16string_view FindingsLine(const Overview& o, int group, int line) {
    switch (group) {
    case 0:
        return TextView(o.shokenJibanLines[line]);
    case 1:
        return TextView(o.shokenChikeiLines[line]);
    case 2:
        return TextView(o.shokenKisoLines[line]);
    case 3:
        return TextView(o.shokenTsuyosaLines[line]);
    case 4:
        return TextView(o.shokenHaichiLines[line]);
    case 5:
        return TextView(o.shokenRekkaLines[line]);
    default:
        return TextView(o.shokenSonotaLines[line]);
    }
}

// Where the findings lines end: inside the main frame at x 203, whose rule is 0.5 mm wide. A line of 83 half-width
// cells, as the memo wraps it, is narrowed to end there.
constexpr double FINDINGS_RIGHT_MM = 202.5;

constexpr FindingsGroup FINDINGS_GROUPS[7] = {
    {u"地盤", 26.5, 85, 3, 79},     {u"地形", 26.5, 101.5, 3, 95.5}, {u"基礎", 26.5, 123.5, 5, 112},
    {u"強さ", 26.5, 151, 5, 139.5}, {u"壁配置", 24.5, 173, 3, 167},  {u"劣化度", 24.5, 200.5, 7, 183.5},
    {u"その他", 24.5, 237, 7, 222},
};

// The score table's four rows: the range and the phrase, each at its own x.
struct BandRow {
    std::u16string_view range;
    double rangeX;
    double phraseX;
};
constexpr BandRow BAND_ROWS[4] = {
    {u"1.5以上", 79, 126},
    {u"1.0以上～1.5未満", 71, 122},
    {u"0.7以上～1.0未満", 71, 116},
    {u"0.7未満", 79, 116},
};
constexpr double BAND_ROW_Y[4] = {266, 271.5, 277, 282.5};

void Frames(Canvas& c, double scale, double e, bool programme) {
    c.SetPen(Pen{BLACK, MMToDevice(0.5, scale)});
    DrawRectMM(c, scale, 15, 20, 110 + e, 30); // the owner's box
    DrawLineMM(c, scale, 85 + e, 20, 85 + e, 30);
    DrawRectMM(c, scale, 72, 61, 149, 73); // the verdict box
    DrawRectMM(c, scale, 15, 78, 203, 287);
    DrawLineMM(c, scale, 15, 259.5, 203, 259.5);

    c.SetPen(Pen{BLACK, MMToDevice(0.3, scale)});
    if (programme)
        DrawRectMM(c, scale, 15, 7, 37, 15); // 資料１
    for (double x : {23.0, 37.0})
        DrawLineMM(c, scale, x, 78, x, 259.5);
    for (double y : {94.5, 111.0, 138.5, 166.0, 182.5, 221.0})
        DrawLineMM(c, scale, 23, y, 203, y);
    for (double x : {49.0, 61.0, 110.0, 160.0})
        DrawLineMM(c, scale, x, 259.5, x, 287);
    DrawLineMM(c, scale, 15, 265, 203, 265);
    for (double y : {270.5, 276.0, 281.5})
        DrawLineMM(c, scale, 49, y, 160, y);
}

// The building name and "棟" in the right part of the owner's box, which spans x 85 to 110 (moved right by e). A
// name that ends a millimetre before "棟" from its place (one full-width character) keeps x 94 with "棟" at 99; a
// longer one starts further left and "棟" follows it a millimetre after its end, the name narrowed to the box where
// the pair is wider still.
void BuildingName(Canvas& c, double scale, double e, std::u16string_view name) {
    constexpr double LEFT = 86, NAME_X = 94, TOU_X = 99, RIGHT = 109, GAP = 1, TOU_W = 4;
    const int width = VisibleTextWidth(c.font(), name);
    const int place = ShiftedMMToDevice(NAME_X + e, scale);
    const int tou = ShiftedMMToDevice(TOU_X + e, scale);
    if (place + width + MMToDevice(GAP, scale) <= tou) {
        DrawTextMM(c, scale, NAME_X + e, 24, name);
        DrawTextMM(c, scale, TOU_X + e, 24, u"棟");
        return;
    }
    const int right = ShiftedMMToDevice(RIGHT + e, scale) - MMToDevice(GAP + TOU_W, scale); // where the name ends
    const int x = std::max(ShiftedMMToDevice(LEFT + e, scale), std::min(place, right - width));
    const int y = ShiftedMMToDevice(24, scale);
    const int end = DrawTextWithin(c, x, right, y, name);
    c.TextOut(std::max(tou, end + MMToDevice(GAP, scale)), y, u"棟");
}

// The room of the diagnosis category's label, mm: half a millimetre inside its cell's lines.
constexpr double KUBUN_CELL_LEFT_MM = 160.5;
constexpr double KUBUN_CELL_RIGHT_MM = 202.5;

void Centred(Canvas& c, double scale, double cx, double y, std::u16string_view text) {
    DrawTextMM(c, scale, CentredX(c, scale, cx, text), y, text);
}

} // namespace

int DrawHoukoku1(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_HOUKOKU1, scale, page);
    Canvas& c = w.Begin();
    const Overview& o = doc.overview;
    const int p = plan;
    const bool programme = o.shindanKubun >= 2; // the city's consultation programme, by a surveyor
    const bool excluded = ReportExcluded(doc, p);
    const std::u16string_view owner = TextView(o.shinseisha);
    // The owner's box grows 5 mm for every character of the name past ten.
    const double e = std::max(0, static_cast<int>(owner.size()) - 10) * 5.0;

    const double overall = CutScore(ReportOverallScore(doc, p));
    const int band = RankScore(overall);
    const std::u16string scoreText = excluded ? std::u16string(u"対象外") : Fmt(u"%4.2f", {overall});
    const std::u16string_view verdict = excluded ? u"対象外" : HANTEI_TEXTS[band];

    Frames(c, scale, e, programme);

    c.SetFont(ReportFont(c, G, 3.5, 1.75, 400, scale));
    DrawTextMM(c, scale, 103, 9, u"（第１面）");
    DrawTextMM(c, scale, 149, 9, programme ? u"安全相談" : u"診断番号");
    if (!programme) {
        c.SetFont(ReportFont(c, G, 6, 3, 400, scale));
        DrawTextMM(c, scale, 167, 6.5, TextView(o.shindanBangou));
    } else {
        c.SetFont(ReportFont(c, G, 5, 2.5, 400, scale));
        DrawTextMM(c, scale, 165, 7, ProgrammeNumberText(TextView(o.shindanBangou)));
    }

    c.SetFont(ReportFont(c, G, 3.5, 1.75, 400, scale));
    DrawTextMM(c, scale, 149, 15, u"令和　　　年　　　月　　　日"); // left for the date by hand
    if (!programme)
        DrawTextMM(c, scale, 137, 30, u"ミ ナ セ 市 長");

    c.SetFont(ReportFont(c, G, 5, 2.5, 800, scale));
    Centred(c, scale, 45 + static_cast<int>(e / 2), 22.5, Fmt(u"%s", {owner}));
    DrawTextMM(c, scale, 75 + e, 22.5, u"様");
    Centred(c, scale, 32, 273.5, scoreText);
    if (programme)
        DrawTextMM(c, scale, 49, 37, u"ミナセ市 木造建築物安全相談事業 耐震診断報告書");
    else
        DrawTextMM(c, scale, 49, 40, u"木　造　住　宅　の　耐　震　診　断　報　告　書");
    Centred(c, scale, 110.5, 64.5, verdict);

    c.SetFont(ReportFont(c, G, 4, 2, 600, scale));
    DrawTextMM(c, scale, 53, 266 + 5.5 * band, excluded ? u" " : u"レ");
    BuildingName(c, scale, e, TextView(o.toumei));

    c.SetFont(ReportFont(c, M, 2.5, 1.25, 400, scale));
    DrawTextMM(c, scale, 86 + e, 20.5, u"（複数棟ある場合）");

    c.SetFont(ReportFont(c, M, 3.5, 1.7, 400, scale));
    // Flush with the line below it: indented, its end would lie past the page area.
    DrawTextMM(c, scale, 16, 49,
               u"耐震診断の結果は次のとおりです。なお、耐震診断は「木造住宅の耐震診断と補強方法（一般財団法人日本建築防"
               u"災協会）」");
    DrawTextMM(c, scale, 16, 53, u"の一般診断法の基準に従って行っています。");
    DrawTextMM(c, scale, 44, 63, u"診断した家屋は");
    DrawTextMM(c, scale, 44, 67, u"大地震に対して");
    DrawTextMM(c, scale, 153, 67, u"と診断されました。");

    if (programme) {
        c.SetFont(ReportFont(c, G, 4.5, 2.25, 800, scale));
        DrawTextMM(c, scale, 19, 9, u"資料１");
    }
    c.SetFont(ReportFont(c, G, 4, 2, 800, scale));
    DrawTextMM(c, scale, 16, 72, u"総合評価概要");

    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC_TATE, 4, 2, 400, scale));
    DrawTextMM(c, scale, 21, 157, u"総合所見");
    c.SetFont(ReportFont(c, G, 4, 2, 400, scale));
    for (int g = 0; g < 7; ++g) {
        const FindingsGroup& group = FINDINGS_GROUPS[g];
        DrawTextMM(c, scale, group.labelX, group.labelY, group.label);
        for (int i = 0; i < group.lines; ++i) {
            const std::u16string_view line = FindingsLine(o, g, i);
            if (!line.empty())
                DrawTextWithinMM(c, scale, 38, FINDINGS_RIGHT_MM, group.firstLineY + 5.5 * i, line);
        }
    }

    DrawTextMM(c, scale, 20.5, 260.5, u"上部構造評点");
    DrawTextMM(c, scale, 51, 260.5, u"該当");
    DrawTextMM(c, scale, 74, 260.5, u"上部構造評点");
    DrawTextMM(c, scale, 131, 260.5, u"判定");
    DrawTextMM(c, scale, 173.5, 260.5, u"診断区分");
    for (int b = 0; b < 4; ++b) {
        DrawTextMM(c, scale, BAND_ROWS[b].rangeX, BAND_ROW_Y[b], BAND_ROWS[b].range);
        DrawTextMM(c, scale, BAND_ROWS[b].phraseX, BAND_ROW_Y[b], HANTEI_TEXTS[b]);
    }

    if (programme)
        c.SetFont(ReportFont(c, G, 4, 2, 400, scale));
    else
        c.SetFont(ReportFont(c, G, 6, 3, 400, scale));
    // The category stands centred in its cell between the line at x 160 and the frame at 203; one wider than the
    // cell fills it, narrowed.
    const bool known = o.shindanKubun >= 0 && o.shindanKubun < 4;
    const std::u16string_view kubun = known ? KUBUN_LABELS[o.shindanKubun] : u"";
    if (VisibleTextWidth(c.font(), kubun) <= MMToDevice(KUBUN_CELL_RIGHT_MM - KUBUN_CELL_LEFT_MM, scale))
        Centred(c, scale, 181, 273, kubun);
    else
        DrawTextWithinMM(c, scale, KUBUN_CELL_LEFT_MM, KUBUN_CELL_RIGHT_MM, 273, kubun);

    c.SetFont(ReportFont(c, G, 3.5, 1.75, 400, scale));
    DrawTextMM(c, scale, 134, 288, u"総合評価の詳細は第２面をご覧下さい。");
    w.End(false);
    return 0;
}
