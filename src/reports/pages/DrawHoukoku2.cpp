// Report sheet 2: six white blocks with silver head bands, the options of the ground, terrain and foundation with
// the one the survey chose marked, the scores by storey and direction, the overall score and the notes.
#include "reports/pages/DrawHoukoku2.h"

#include <string>
#include <string_view>

#include "evaluation/ShownScore.h"
#include "platform/Text.h"
#include "reports/FormSheet.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/ReportScores.h"
#include "reports/SheetWriter.h"
#include "state/Document.h"

namespace {

constexpr ReportFace G = ReportFace::FONT_GOTHIC;
constexpr Colour SILVER = MakeColour(192, 192, 192);

// The blocks top and bottom, mm, and the height of their head bands (the score table has two head rows).
struct Block {
    double top, bottom, bandBottom;
};
constexpr Block BLOCKS[6] = {
    {13, 31, 19},        // building and staff
    {46, 79, 51.5},      // ground
    {83, 110.5, 88.5},   // terrain
    {114.5, 158.5, 120}, // foundation
    {167, 200, 178},     // scores
    {204, 231.5, 209.5}, // judgement
};

// The option blocks: the head texts, the row labels at x 17, the dashes at x 83 and the options at x 62. The last
// option of the ground and terrain blocks is too long for the column and is drawn in a smaller font of its own.
constexpr PlacedText OPTION_TEXTS[] = {
    {33, 47, u"地　盤"},
    {79, 47, u"対　策"},
    {113, 47, u"記入"},
    {155, 47, u"注意事項"},
    {17, 52.5, u"よい"},
    {83, 52.5, u"―"},
    {17, 58, u"普通"},
    {83, 58, u"―"},
    {17, 67, u"悪い"},
    {17, 72, u"(埋立地、盛土、軟弱地盤)"},
    {62, 63.5, u"表層の地盤改良を行っている"},
    {62, 69, u"杭基礎である"},
    {33, 84, u"地　形"},
    {79, 84, u"対　策"},
    {113, 84, u"記入"},
    {155, 84, u"注意事項"},
    {17, 89.5, u"平坦･普通"},
    {83, 89.5, u"―"},
    {17, 100.5, u"がけ地･急斜面"},
    {62, 95, u"コンクリート擁壁"},
    {62, 100.5, u"石積み"},
    {33, 115.5, u"基　礎"},
    {79, 115.5, u"状　態"},
    {113, 115.5, u"記入"},
    {155, 115.5, u"注意事項"},
    {17, 123.5, u"鉄筋コンクリート基礎"},
    {17, 134.5, u"無筋コンクリート基礎"},
    {17, 145.5, u"玉石基礎"},
    {17, 154, u"その他(ブロック基礎等)"},
    {62, 121, u"健全"},
    {62, 126.5, u"ひび割れが生じている"},
    {62, 132, u"健全・軽微なひび割れ"},
    {62, 137.5, u"ひび割れが生じている"},
    {62, 143, u"足固めあり"},
    {62, 148.5, u"足固めなし"},
};

// The head of the score table.
constexpr PlacedText SCORE_HEAD[] = {
    {17.5, 171, u"階"},
    {26, 171, u"方向"},
    {47, 169, u"壁･柱の耐力"},
    {49, 173, u"Ｑu(kN)"},
    {72.5, 169, u"配置などによる"},
    {73, 173, u"低減係数eＫfl"},
    {104, 169, u"劣化度"},
    {108, 173, u"dＫ"},
    {124.5, 169, u"保有する耐力"},
    {130.5, 173, u"edＱu"},
    {153.5, 169, u"必要耐力"},
    {155, 173, u"Ｑr(kN)"},
    {176, 169, u"上部構造評点"},
    {179, 173, u"edＱu／Ｑr"},
};

// The judgement block: the bands and their phrases, and the pointer to the calculation below it. The sheet marks no
// band: the overall score stands on its own.
constexpr PlacedText JUDGEMENT_TEXTS[] = {
    {32, 205, u"上部構造評点"},
    {85.5, 205, u"上部構造評点"},
    {156, 205, u"判　定"},
    {91, 210.5, u"1.5以上"},
    {80.5, 216, u"1.0以上～1.5未満"},
    {80.5, 221.5, u"0.7以上～1.0未満"},
    {91, 227, u"0.7未満"},
    {153.5, 210.5, u"倒壊しない"},
    {150, 216, u"一応倒壊しない"},
    {144, 221.5, u"倒壊する可能性がある"},
    {144, 227, u"倒壊する可能性が高い"},
    {73, 232.5, u"総合評価の詳細な計算内容については別添の報告書(計算書)をご覧下さい。"},
};

// A line of the notes: its plain part, then an underlined run placed by the plain part's measured width.
struct NoteLine {
    double y;
    std::u16string_view plain;
    std::u16string_view underlined;
};
constexpr NoteLine NOTES[] = {
    {246, u"１　この耐震診断は、「一般診断法」という",
     u"「耐震改修の必要性を判定する」ための診断方法で診断を行っています。"},
    {252, u"　耐震改修を行う際には、補強計画をたてる設計者がより精密な診断を行う必要があります。", u""},
    {258, u"２　「一般診断法」は破壊を伴わない目視可能な範囲で調査を行い、", u"目視不可の部分は想定で診断を行います。"},
    {264, u"　そのため、一部破壊して調査を行うなどして、精密な診断を行った場合に診断結果が大きく異なることがあります。",
     u""},
    {270, u"３　この耐震診断は、「耐震改修の必要性の判定」のみを目的として行っており、",
     u"耐震改修工事の補助制度の対象要件"},
    {276, u"　", u"を満たしているかの確認は行っておりません。"},
};
// Only the diagnostician's edition sends the reader to the city after the last note.
constexpr std::u16string_view NOTE_TO_CITY = u"対象要件の詳細については、市までお問合せください。";

// The y of the mark "レ" in each block, or 0 for none.
double GroundMark(const Overview& o, int flag) {
    constexpr double MEASURE_Y[3] = {63.5, 69, 74.5};
    if (flag == 0 && o.jiban == 0)
        return 52.5;
    if (flag == 0 && o.jiban == 1)
        return 58;
    return o.jiban == 2 && o.jibanTaisaku[flag] == 1 ? MEASURE_Y[flag] : 0;
}

double TerrainMark(const Overview& o, int flag) {
    constexpr double MEASURE_Y[3] = {95, 100.5, 106};
    if (flag == 0 && o.chikei == 0)
        return 89.5;
    return o.chikei == 1 && o.chikeiTaisaku[flag] == 1 ? MEASURE_Y[flag] : 0;
}

double FoundationMark(const Overview& o) {
    switch (o.kisoKeishiki) {
    case 0:
        return o.kiretsu == 0 ? 121 : 126.5;
    case 1:
        return o.kiretsu == 0 || o.kiretsu == 2 ? 132 : 137.5;
    case 2:
        return o.ashigatame == 1 ? 143 : 148.5;
    case 3:
        return 154;
    default:
        return 0;
    }
}

void Blocks(Canvas& c, double scale) {
    c.SetPen(Pen{BLACK, MMToDevice(0.5, scale)});
    c.SetBrushColour(WHITE);
    for (const Block& b : BLOCKS)
        DrawRectMM(c, scale, 15, b.top, 203, b.bottom);
    c.SetBrushColour(SILVER);
    for (const Block& b : BLOCKS)
        DrawRectMM(c, scale, 15, b.top, 203, b.bandBottom);
    c.SetBrushColour(WHITE);

    c.SetPen(Pen{BLACK, MMToDevice(0.3, scale)});
    DrawRectMM(c, scale, 15, 245, 203, 281); // the notes
    DrawLineMM(c, scale, 36, 19, 36, 31);
    DrawLineMM(c, scale, 122, 13, 122, 31);
    DrawLineMM(c, scale, 148, 19, 148, 31);
    DrawLineMM(c, scale, 15, 25, 203, 25);
    for (int b = 1; b <= 3; ++b)
        for (double x : {61.0, 110.0, 123.0})
            DrawLineMM(c, scale, x, BLOCKS[b].top, x, BLOCKS[b].bottom);
    struct Rule {
        double x1, y1, x2, y2;
    };
    constexpr Rule RULES[] = {
        // ground
        {15, 57, 123, 57},
        {15, 62.5, 123, 62.5},
        {61, 68, 123, 68},
        {61, 73.5, 123, 73.5},
        // terrain
        {15, 94, 123, 94},
        {61, 99.5, 123, 99.5},
        {61, 105, 123, 105},
        // foundation
        {61, 125.5, 123, 125.5},
        {15, 131, 123, 131},
        {61, 136.5, 123, 136.5},
        {15, 142, 123, 142},
        {61, 147.5, 123, 147.5},
        {15, 153, 123, 153},
        // scores: the 劣化度 and Qr cells span two rows, the dK cell all four
        {23, 183.5, 97, 183.5},
        {122, 183.5, 148, 183.5},
        {172, 183.5, 203, 183.5},
        {15, 189, 97, 189},
        {122, 189, 203, 189},
        {23, 194.5, 97, 194.5},
        {122, 194.5, 148, 194.5},
        {172, 194.5, 203, 194.5},
        // judgement
        {72, 204, 72, 231.5},
        {122, 204, 122, 231.5},
        {72, 215, 203, 215},
        {72, 220.5, 203, 220.5},
        {72, 226, 203, 226},
    };
    for (double x : {23.0, 36.0, 72.0, 97.0, 122.0, 148.0, 172.0})
        DrawLineMM(c, scale, x, 167, x, 200);
    for (const Rule& r : RULES)
        DrawLineMM(c, scale, r.x1, r.y1, r.x2, r.y2);
}

void Staff(Canvas& c, double scale, const Overview& o) {
    const bool surveyor = o.shindanKubun >= 2;
    DrawTextMM(c, scale, 105, 8, u"（第２面）");
    DrawTextMM(c, scale, 62, 14, u"対象建物");
    DrawTextMM(c, scale, 154, 14, u"診断担当者");
    DrawTextMM(c, scale, 21, 20, u"所在地");
    // The values end inside their cells (the rules at x 122 and the frame at 203), narrowed where they are longer:
    // the dialog takes an address of 80 characters, which would run over the staff's cells.
    DrawTextWithinMM(c, scale, 38, 121.5, 20, Fmt(u"%s", {TextView(o.shozaichi)}));
    DrawTextMM(c, scale, 21, 26, u"申込者");
    DrawTextWithinMM(c, scale, 38, 121.5, 26, Fmt(u"%s", {TextView(o.shinseisha)}));
    DrawTextMM(c, scale, 129, 20, u"登録No.");
    DrawTextWithinMM(c, scale, 150, 202.5, 20, surveyor ? TextView(o.chousainNo) : TextView(o.shindanshiNo));
    DrawTextMM(c, scale, 128.5, 26, surveyor ? u"調査員名" : u"診断士名");
    DrawTextWithinMM(c, scale, 150, 202.5, 26, Fmt(u"%s", {TextView(o.shindanshiMei)}));
}

void Options(Canvas& c, double scale, const Overview& o) {
    DrawTextMM(c, scale, 17, 41, u"【地盤・基礎】");
    for (const PlacedText& t : OPTION_TEXTS)
        DrawTextMM(c, scale, t.x, t.y, t.text);
    auto mark = [&](double y) {
        if (y != 0)
            DrawTextMM(c, scale, 115, y, u"レ");
    };
    for (int flag = 0; flag < 3; ++flag)
        mark(GroundMark(o, flag));
    for (int flag = 0; flag < 3; ++flag)
        mark(TerrainMark(o, flag));
    mark(FoundationMark(o));
}

// The rows of one storey: Qu, eKfl, edQu and the score by direction, Qr once. The 2F rows lie above the 1F rows.
void StoreyRows(Canvas& c, double scale, const Document& doc, int p, int floor) {
    const double top = floor == 1 ? 179 : 190;
    DrawTextMM(c, scale, 18, top + 3, floor == 1 ? u"２" : u"１");
    for (int dir = 0; dir < 2; ++dir) {
        const ScoreRowRec row = ReportScoreRow(doc, p, floor, dir);
        const double y = top + 5.5 * dir;
        DrawTextMM(c, scale, 29, y, dir == 0 ? u"Ｘ" : u"Ｙ");
        DrawTextMM(c, scale, 47, y, Fmt(u"%8.3f", {row.qu}));
        DrawTextMM(c, scale, 77, y, Fmt(u"%8.3f", {row.eKfl}));
        DrawTextMM(c, scale, 127, y, Fmt(u"%8.3f", {row.edQu}));
        DrawTextMM(c, scale, 180, y, Fmt(u"%7.2f", {row.score}));
    }
    DrawTextMM(c, scale, 153, top + 2.75, Fmt(u"%8.3f", {doc.strength.qr[p][floor]}));
}

void Scores(Canvas& c, double scale, const Document& doc, int p) {
    for (const PlacedText& t : SCORE_HEAD)
        DrawTextMM(c, scale, t.x, t.y, t.text);
    if (doc.model.kaisuu[p] == 1)
        StoreyRows(c, scale, doc, p, 1);
    StoreyRows(c, scale, doc, p, 0);
    DrawTextMM(c, scale, 103, 187.25, Fmt(u"%8.3f", {ReportScoreRow(doc, p, 0, 0).dK}));
}

void Notes(Canvas& c, double scale, int shindanKubun) {
    for (const NoteLine& n : NOTES) {
        DrawTextMM(c, scale, 16, n.y, n.plain);
        if (n.underlined.empty())
            continue;
        const double x = 16 + c.TextWidth(n.plain) / scale;
        Font f = c.font();
        f.underline = true;
        c.SetFont(f);
        DrawTextMM(c, scale, x, n.y, n.underlined);
        f.underline = false;
        c.SetFont(f);
    }
    if (shindanKubun < 2) {
        const NoteLine& last = NOTES[std::size(NOTES) - 1];
        const std::u16string before = std::u16string(last.plain) + std::u16string(last.underlined);
        DrawTextMM(c, scale, 16 + c.TextWidth(before) / scale, last.y, NOTE_TO_CITY);
    }
}

// The findings on ground, terrain and foundation in the 注意事項 column, as the narrow memo wraps them: a line of 53
// half-width cells in cells of 1.5 mm would cross the frame at x 203 and is narrowed to end inside it.
void NarrowFindings(Canvas& c, double scale, const Overview& o) {
    auto lines = [&](const auto& array, double top) {
        double y = top;
        for (const auto& line : array) {
            if (TextLength(line) != 0)
                DrawTextWithinMM(c, scale, 124, 202.5, y, TextView(line));
            y += 3.5;
        }
    };
    lines(o.shokenJibanLines64, 52.5);
    lines(o.shokenChikeiLines64, 89.5);
    lines(o.shokenKisoLines64, 121);
}

} // namespace

int DrawHoukoku2(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_HOUKOKU2, scale, page);
    Canvas& c = w.Begin();
    const Overview& o = doc.overview;
    const int p = plan;

    Blocks(c, scale);

    c.SetFont(ReportFont(c, G, 4, 2, 800, scale));
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Clear);
    DrawTextMM(c, scale, 16, 34, u"耐震診断 総合評価");
    DrawTextMM(c, scale, 16, 240, u"【注意事項】この耐震診断報告書について");

    c.SetFont(ReportFont(c, G, 3, 1.5, 400, scale));
    DrawTextMM(c, scale, 62, 74.625, u"特別な対策を行っていない･不明");
    c.SetFont(ReportFont(c, G, 2.5, 1.25, 400, scale));
    DrawTextMM(c, scale, 62, 106.25, u"他の擁壁等・特別な対策を行っていない");

    c.SetFont(ReportFont(c, G, 3.5, 1.75, 400, scale));
    Staff(c, scale, o);
    Options(c, scale, o);
    Scores(c, scale, doc, p);
    for (const PlacedText& t : JUDGEMENT_TEXTS)
        DrawTextMM(c, scale, t.x, t.y, t.text);

    c.SetFont(ReportFont(c, G, 6, 3, 800, scale));
    const std::u16string overall =
        ReportExcluded(doc, p) ? std::u16string(u"　対象外") : Fmt(u"%7.2f", {CutScore(ReportOverallScore(doc, p))});
    DrawTextMM(c, scale, 27, 217.5, overall);

    c.SetFont(ReportFont(c, G, 3.5, 1.75, 400, scale));
    Notes(c, scale, o.shindanKubun);

    c.SetFont(ReportFont(c, G, 3, 1.5, 400, scale));
    NarrowFindings(c, scale, o);
    w.End(false);
    return 0;
}
