// The results block of the calculation cover.
#include "reports/pages/DrawHyoushiResults.h"

#include <algorithm>
#include <string>

#include "evaluation/DeteriorationFactor.h"
#include "evaluation/ShownScore.h"
#include "reports/FormSheet.h"
#include "reports/ReportFormat.h"
#include "reports/ReportScores.h"
#include "state/Document.h"
#include "state/ScoreCase.h"

namespace {

// Column heads and the footer text: ↓最小値 points at the overall score written at x 154.25, y
// 284.25.
constexpr PlacedText HEAD[] = {
    {27, 214, u"階"},
    {35, 214, u"方向"},
    {45, 214, u"壁･柱の耐力"},
    {48, 220, u"Ｑu(kＮ)"},
    {105, 209, u"全体の"},
    {105, 214, u"劣化度"},
    {109, 220, u"dＫ"},
    {125, 209, u"建物"},
    {122, 214, u"保有耐力"},
    {121, 220, u"edＱu(kN)"},
    {139, 214, u"必要耐力"},
    {140, 220, u"Ｑr(kＮ)"},
    {163, 214, u"上部構造評点"},
    {46, 284.5, u"(建築基準法の想定する大地震動での倒壊の可能性)"},
    {158, 278, u"↓最小値"},
    {142, 284.25, u"評点＝"},
};
// The factor heads of the general method, and of the precise method (Fs and Fe).
constexpr PlacedText HEAD_EKFL[] = {{72, 209, u"配置などによる"}, {77, 214, u"低減係数"}, {82, 220, u"eＫfl"}};
// Used for every shindanHou other than 2, including 3.
constexpr PlacedText HEAD_FS_FE[] = {
    {72, 209, u"剛性率偏心率等"}, {72, 214, u"による低減係数"}, {71, 220, u"Fs"}, {82, 220, u"Fe"}};

// The storey labels at the rows of floor 2, 1 and 0.
constexpr PlacedText FLOOR_LABELS[3] = {{25, 265.5, u"１階"}, {25, 248.5, u"２階"}, {25, 231.5, u"３階"}};

// The six rows from the top: floor 2 X, floor 2 Y, floor 1 X, …
int RowOf(int floor, int dir) {
    // For example, floor 2 X gives row 0, floor 1 Y gives row 3 and floor 0 Y gives row 5. Row r
    // sits at y 227.5 + 8.5r.
    return (2 - floor) * 2 + dir;
}

// One line of a row: the values at the case shown for it, without or with snow.
struct LineValues {
    double qu, eKfl, fs, edQu, qr, score;
};

// Without snow, the row's values come from ReportScoreRow, with Fs read at the case it chose. With
// snow, the case is the evaluation's snow case, held to 0..SCORE_CASES-1. Qu is then rebuilt as
// qrSnow × peRatio plus the snow wall strength of that case's variant.
LineValues ValuesOf(const Document& doc, int p, int f, int dir, bool snow) {
    const EvalResults& ev = doc.eval;
    const StrengthResults& s = doc.strength;
    if (!snow) {
        const ScoreRowRec row = ReportScoreRow(doc, p, f, dir);
        return {row.qu, row.eKfl, s.fs[dir][p][f][row.scoreCase], row.edQu, row.qr, row.score};
    }
    const int k = std::clamp(ev.floorScoreCaseSnow[dir][p][f], 0, SCORE_CASES - 1);
    const double qr = s.qrSnow[p][f];
    return {qr * ev.peRatio[dir][p][f] + s.qwSnow[dir][p][f][CASE_VARIANT[k]],
            ev.eKflSnow[dir][p][f][k],
            s.fsSnow[dir][p][f][k],
            ev.edQuSnow[dir][p][f][k],
            qr,
            CutScore(ev.scoreSnow[dir][p][f][k])};
}

class ResultsBlock : public FormSheet {
public:
    ResultsBlock(Canvas& c, double scale, const Document& doc, int p)
        : FormSheet(c, scale), doc_(doc), o_(doc.overview), p_(p), top_(ReportTopFloor(doc, p)),
          snow_(doc.overview.snowDepth != 0) {}

    // The first pass writes the storey, direction and dK cells; the second writes the values. With
    // snow, each row splits into two lines, at +0.25 and +3.75 mm, for the case without snow above
    // and the snowy case below.
    void Draw() {
        Label();
        Texts(HEAD);
        Texts(o_.shindanHou == 2 ? std::span<const PlacedText>(HEAD_EKFL) : std::span<const PlacedText>(HEAD_FS_FE));
        for (int f = top_; f >= 0; --f) {
            Text(FLOOR_LABELS[f].x, FLOOR_LABELS[f].y, FLOOR_LABELS[f].text);
            for (int dir = 0; dir < 2; ++dir) {
                const int r = RowOf(f, dir);
                Label();
                Text(37, 227.5 + 8.5 * r, dir == 0 ? u"Ｘ" : u"Ｙ");
                // dK depends only on the storey, so both directions print the same value. A
                // negative value leaves the cell empty.
                const double dK = CoverDK(doc_, p_, f);
                if (dK >= 0)
                    Text(102, 227.5 + 8.5 * r, Fmt(u"%8.3f", {dK}));
            }
        }
        for (int f = top_; f >= 0; --f)
            for (int dir = 0; dir < 2; ++dir) {
                const int r = RowOf(f, dir);
                if (!snow_)
                    RowLine(f, dir, 226.25 + 8.5 * r, false);
                else {
                    RowLine(f, dir, 226.5 + 8.5 * r, false);
                    RowLine(f, dir, 230 + 8.5 * r, true);
                }
            }
        Overall();
    }

private:
    // The snowy layout fits two lines per row, so its values use a smaller font.
    void ValueFont() {
        if (snow_)
            UseFont(ReportFace::FONT_GOTHIC, 2.5, 1.75);
        else
            Label();
    }

    void RowLine(int f, int dir, double y, bool snow) {
        const LineValues v = ValuesOf(doc_, p_, f, dir, snow);
        ValueFont();
        Text(46, y, Fmt(u"%8.3f", {v.qu}));
        if (o_.shindanHou == 2)
            Text(77, y, Fmt(u"%8.3f", {v.eKfl}));
        else {
            Text(68, y, Fmt(u"%5.3f", {v.fs}));
            Text(80, y, Fmt(u"%5.3f", {v.eKfl}));
        }
        Text(121, y, Fmt(u"%8.3f", {v.edQu}));
        Text(138, y, Fmt(u"%8.3f", {v.qr}));
        Text(156, y, Fmt(u"%5.2f", {v.score}));
        // A mixed structure leaves the phrase of a ground storey without a score to the other structure's own
        // diagnosis.
        const int band = f == 0 && o_.kongouKouzou != 0 && v.score <= 0 ? 4 : RankScoreForReport(v.score);
        UseFont(ReportFace::FONT_GOTHIC, 2.5, 1.25);
        Text(167, y, HANTEI_TEXTS[band]);
    }

    // The overall score is the smaller of the report's score and, with snow, the minimum snow
    // score at its clamped case. The number is printed cut, but the phrase is ranked from the
    // uncut m.
    void Overall() {
        const EvalResults& ev = doc_.eval;
        double m = ReportOverallScore(doc_, p_);
        if (snow_) {
            const double mSnow = ev.minScoreSnow[p_][std::clamp(ev.minScoreCaseSnow[p_], 0, SCORE_CASES - 1)];
            m = mSnow < m ? mSnow : m;
        }
        Label();
        Text(154.25, 284.25, Fmt(u"%5.2f", {CutScore(m)}));
        UseFont(ReportFace::FONT_GOTHIC, 2.5, 1.25);
        Text(167, 284.5, HANTEI_TEXTS[RankScoreForReport(m)]);
        if (snow_)
            Text(43, 203, u"（上段：雪なし時、下段：積雪時）");
    }

    const Document& doc_;
    const Overview& o_;
    int p_;
    int top_;
    bool snow_;
};

} // namespace

// The precise method (1) and unknown codes give -1. For example, shindanHou 3 with rekkaPercent 80
// gives the factor on floors 0 and 1 and -1 on floor 2.
double CoverDK(const Document& doc, int p, int floor) {
    const Overview& o = doc.overview;
    if (o.shindanHou == 2 || (o.shindanHou == 3 && o.rekkaPercent == 0))
        return DeteriorationFactor(o, p);
    if (o.shindanHou == 3)
        return floor <= 1 ? DeteriorationFactor(o, p) : -1.0;
    return -1.0;
}

void DrawHyoushiResults(Canvas& c, double scale, const Document& doc, int p) {
    ResultsBlock(c, scale, doc, p).Draw();
}
