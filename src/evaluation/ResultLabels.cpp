// Captions and colours of the result labels of the main window.
#include "evaluation/ResultLabels.h"

#include "evaluation/ShownScore.h"
#include "platform/Number.h"
#include "state/Document.h"

namespace {

// The eccentricity ratio shown for a floor and direction: variant 0, or the largest of the five variants when
// the brace senses are considered.
double ShownRe(const double (&re)[LOAD_VARIANTS], int sujikaiHoukou) {
    double v = re[0];
    if (sujikaiHoukou == 1)
        for (int i = 1; i < LOAD_VARIANTS; ++i)
            if (re[i] > v)
                v = re[i];
    return v;
}

} // namespace

int RankScore(double score) {
    double hundredths = score * 100.0 + SCORE_CUT_ALLOWANCE;
    if (hundredths < 70.0)
        return 3;
    if (hundredths < 100.0)
        return 2;
    if (hundredths < 150.0)
        return 1;
    return 0;
}

int RankRe(double re) {
    if (re > 0.3)
        return 2;
    if (re > 0.15)
        return 1;
    return 0;
}

ResultLabels MakeResultLabels(const Document& doc, int plan) {
    ResultLabels labels;
    const EvalResults& ev = doc.eval;
    const StrengthResults& s = doc.strength;
    const Overview& o = doc.overview;
    int p = plan;
    if (p < 0 || p >= PLAN_COUNT)
        return labels;
    // Without a snow depth the snow results are not computed, so the snow case is never shown then.
    bool snow = o.snowDepth != 0.0 && doc.editor.dispSnow != 0;
    for (int f = 0; f < MAX_FLOORS; ++f) {
        bool active = f == doc.editor.curFloor;
        for (int dir = 0; dir < 2; ++dir) {
            double shown = ShownScore(ev, dir, p, f, snow);
            LabelState& hyo = labels.hyo[f][dir];
            hyo.caption = FormatFixed(shown, 6, 2);
            hyo.colour = (active ? SCORE_LABEL_COLOURS : SCORE_LABEL_COLOURS_DIM)[RankScore(shown)];

            LabelState& hen = labels.hen[f][dir];
            if (o.banHou == 0) {
                // Rounded, not cut; the band takes the exact value.
                double re = ShownRe(snow ? s.reSnow[dir][p][f] : s.re[dir][p][f], o.sujikaiHoukou);
                hen.caption = FormatFixed(re, 6, 2);
                hen.colour = (active ? RE_LABEL_COLOURS : RE_LABEL_COLOURS_DIM)[RankRe(re)];
            } else {
                hen.caption = "  -.--";
                hen.colour = BLACK;
            }
        }
        labels.henTitle[f] = o.banHou == 0 ? "偏心率" : "４分割法";
    }
    return labels;
}
