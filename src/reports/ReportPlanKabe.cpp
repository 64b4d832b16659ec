// Walls of the report plan.
#include "reports/ReportPlanKabe.h"

#include <algorithm>

#include "editor/DrawKabe.h"
#include "editor/KabeFrame.h"
#include "editor/KabeLabel.h"
#include "model/Document.h"
#include "model/Kinds.h"
#include "platform/Number.h"
#include "reports/ReportPlan.h"

namespace {

std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

const KabeKeisanRec& KeisanOf(const ReportPlan& p, int i) {
    return p.doc.strength.kabeKeisan[p.plan][p.floor][i][KABE_CASE_BOTH];
}

// A text centred along the wall: the anchor and the offset (half the text's width along the wall plus lift across
// it) are cut to whole device units each before the offset is taken off.
void LabelAt(Canvas& c, const KabeFrame& f, Vec anchor, double lift, const std::u16string& s) {
    if (s.empty())
        return;
    const Vec across = f.e / f.d, along{across.y, -across.x};
    const int half = c.TextWidth(s) / 2;
    const Vec offset = double(half) * along + lift * across;
    c.TextOut(TruncPx(anchor.x) - TruncPx(offset.x), TruncPx(anchor.y) - TruncPx(offset.y), s);
}

void DrawLabels(Canvas& c, ReportPlan& p, int i, const KabeFrame& f) {
    const ReportKabeLabels labels = ReportKabeLabelsOf(p, i);
    const double h = 2.0 * p.fit.pu;
    SetPlanFont(c, p, ReportFace::FONT_GOTHIC, h, p.fit.pu, KabeEscapement(f));
    c.SetBrush(Brush{WHITE, BrushStyle::Clear});
    const Vec middle = 0.5 * (f.e1 + f.e2), across = f.e / f.d;
    LabelAt(c, f, middle - 1.5 * f.e - h * across, h, labels.number);
    LabelAt(c, f, middle - 1.5 * f.e, h, labels.symbols);
    LabelAt(c, f, middle + f.e + Vec{5.0, 5.0}, 0.0, labels.value);
}

void DrawOne(Canvas& c, ReportPlan& p, int i) {
    const KabeRec& r = p.doc.model.kabe[p.plan][p.floor][i];
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    if (!MapGridPoint(p, r.x1, r.y1, x1, y1) || !MapGridPoint(p, r.x2, r.y2, x2, y2))
        return;
    const KabeFrame f = KabeFrameAt(r, {x1, y1}, {x2, y2}, WALL_HALF_M * p.fit.k, p.fit.k);
    // Unlike the plan view, a wall without opening keeps its long sides only when it is shown simply.
    const int ishou = r.shurui != KABE_MUKAIKOU ? r.ishou : r.ishou == 0 ? 0 : -1;
    DrawKabeBand(c, p.doc, r, KeisanOf(p, i), f, ishou);
    DrawKabeMudWall(c, r, f, false);
    DrawKabeBraces(c, r, f);
    DrawKabeFace(c, p.doc.model, r.menzai1, -1.0, f);
    DrawKabeFace(c, p.doc.model, r.menzai2, 1.0, f);
    DrawLabels(c, p, i, f);
}

} // namespace

ReportKabeLabels ReportKabeLabelsOf(const ReportPlan& p, int i) {
    const Overview& o = p.doc.overview;
    const KabeRec& r = p.doc.model.kabe[p.plan][p.floor][i];
    const KabeKeisanRec& k = KeisanOf(p, i);
    const bool opening = r.shurui != KABE_MUKAIKOU;
    // The general method's quarter evaluation counts walls with an opening by themselves: they get no texts.
    if (o.shindanHou == 2 && opening && o.qeHou != 0)
        return {};
    ReportKabeLabels labels;
    labels.number = HokyouNoLabel(k.hokyouNo);
    if (!(o.shindanHou == 2 && opening))
        labels.symbols = KabeYousoLabel(p.doc.model, r);
    double value = 0.0;
    if (k.effectiveLength != 0.0)
        value = p.mode == PLAN_MODE_KEISAN5 ? k.reducedStiffness * k.effectiveLength : k.reducedStrength;
    if (value > 0.0 || !opening)
        labels.value = Ascii(FormatFixed(value, 5, 2));
    return labels;
}

void DrawReportKabe(Canvas& c, ReportPlan& p) {
    const int count = std::clamp(p.doc.model.kabeCount[p.plan][p.floor], 0, MAX_KABE);
    for (int i = 0; i < count; ++i)
        DrawOne(c, p, i);
}
