// The report plan's fit, frame, scale label and its list of layers.
#include "reports/plan/ReportPlan.h"

#include <algorithm>

#include "plan/KabeFrame.h"
#include "engine/RegionWeights.h"
#include "model/ModelIndex.h"
#include "reports/ReportFormat.h"
#include "reports/plan/ReportPlanGrid.h"
#include "reports/plan/ReportPlanHashira.h"
#include "reports/plan/ReportPlanKabe.h"
#include "reports/plan/ReportPlanMoji.h"
#include "reports/plan/ReportPlanYuka.h"
#include "state/Document.h"

namespace {

constexpr Colour SILVER = MakeColour(192, 192, 192);

// The modes a layer is drawn in, as a bit set of ReportPlanMode values.
constexpr unsigned In(ReportPlanMode m) {
    return 1u << m;
}

using ReportPlanLayer = void (*)(Canvas& c, ReportPlan& p);

struct ReportPlanLayerRow {
    unsigned modes;
    ReportPlanLayer draw;
};

// Over the grid, bottom to top. The wall labels come after everything they must not be hidden by, on white cells
// that break the lines beneath them; the centres stay on top.
constexpr ReportPlanLayerRow REPORT_PLAN_LAYERS[] = {
    {In(PLAN_MODE_KEISAN2), DrawReportYuka},                         // roof/floor regions, quarter-method lines
    {In(PLAN_MODE_KEISAN1) | In(PLAN_MODE_KEISAN5), DrawReportKabe}, // walls
    {In(PLAN_MODE_KEISAN1) | In(PLAN_MODE_KEISAN5), DrawReportHashira},
    {In(PLAN_MODE_KEISAN1), DrawReportMoji},
    {In(PLAN_MODE_KEISAN1), DrawReportSen},
    {In(PLAN_MODE_KEISAN1) | In(PLAN_MODE_KEISAN5), DrawReportKabeLabels},
    {In(PLAN_MODE_KEISAN1) | In(PLAN_MODE_KEISAN5), DrawReportCentres},
};

void PlainPen(Canvas& c, Colour colour) {
    c.SetPen(Pen{colour, 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Clear);
}

// The denominator of the printed plan's scale, right-aligned to the frame's right edge 3.5 mm above it.
void DrawScaleLabel(Canvas& c, const ReportPlan& p, double printFit) {
    const ReportPlanFit& f = p.fit;
    const std::u16string text = Fmt(u"SCALE = 1/%5.0f", {1000.0 * f.scale / (f.k * printFit)});
    c.TextOut(TruncPx(f.margin + f.width + 30.0 * f.pu - c.TextWidth(text)), TruncPx(f.margin - 3.5 * f.scale), text);
}

} // namespace

double PlanLabelHeight(const ReportPlanFit& f) {
    return std::max(2.0 * f.pu, 2.0 * f.scale);
}

void SetPlanFont(Canvas& c, ReportPlan& p, ReportFace face, double height, double width, int escapement) {
    p.font.face = face == ReportFace::FONT_MINCHO ? FontFace::Mincho : FontFace::Gothic;
    p.font.vertical = face == ReportFace::FONT_GOTHIC_TATE;
    p.font.height = TruncPx(height);
    p.font.width = TruncPx(width);
    p.font.escapement = escapement;
    c.SetFont(p.font);
}

bool MapGridPoint(const ReportPlan& p, int i, int j, double& x, double& y) {
    if (!OnGrid(i) || !OnGrid(j))
        return false;
    x = p.fit.MapX(GridX(p.doc.model, i));
    y = p.fit.MapY(GridY(p.doc.model, j));
    return true;
}

void DrawReportPlan(Canvas& c, const Document& doc, int plan, ReportPlanMode mode, int floor, double scale, int page,
                    bool snow) {
    PlainPen(c, SILVER);
    ReportPlan p{doc, mode, plan, floor, page, FitReportPlan(doc, plan, mode, scale), Font{}, snow};
    // Labels stand half a label's height apart.
    p.labels = PlanLabelPlacer(PlanDrawingArea(p.fit), PlanLabelHeight(p.fit) / 2.0);

    // The plan's own font record: Gothic 3 × 1.5 mm, upright, not italic, black.
    p.font = Font{};
    SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * scale, 1.5 * scale, 0);
    if (page == 0)
        DrawScaleLabel(c, p, doc.pages.printFit);

    PlainPen(c, SILVER);
    const ReportPlanFit& f = p.fit;
    // The region fills are masked over the grid: on devices without mask pens the frame is drawn as an image.
    const bool masked = mode == PLAN_MODE_KEISAN2;
    const int frameEnd = TruncPx(f.At(180.0));
    if (masked)
        c.BeginImageArea(TruncPx(f.margin), TruncPx(f.margin), frameEnd + 1, frameEnd + 1);
    c.Rectangle(TruncPx(f.margin), TruncPx(f.margin), frameEnd, frameEnd);

    // Whatever the fit could not bring inside (a text wider than the frame) is cut at the frame, never drawn across
    // the legend or off the sheet.
    c.SetClip(TruncPx(f.margin) + 1, TruncPx(f.margin) + 1, frameEnd, frameEnd);
    DrawReportGrid(c, p);
    if (floor >= 0 && floor < MAX_FLOORS)
        for (const ReportPlanLayerRow& layer : REPORT_PLAN_LAYERS)
            if (layer.draw && (layer.modes & In(mode)))
                layer.draw(c, p);
    c.ClearClip();
    if (masked)
        c.EndImageArea();

    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Clear);
}
