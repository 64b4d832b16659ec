// The report plan's fit, frame, scale label and its list of layers.
#include "reports/ReportPlan.h"

#include <algorithm>

#include "editor/KabeFrame.h"
#include "engine/RegionWeights.h"
#include "model/Document.h"
#include "model/ModelIndex.h"
#include "reports/ReportFormat.h"
#include "reports/ReportPlanGrid.h"
#include "reports/ReportPlanHashira.h"
#include "reports/ReportPlanMoji.h"

namespace {

constexpr Colour SILVER = MakeColour(192, 192, 192);

// The modes a layer is drawn in, as a bit set of ReportPlanMode values.
constexpr unsigned In(ReportPlanMode m) {
    return 1u << m;
}

using ReportPlanLayer = void (*)(Canvas& c, ReportPlan& p);

struct ReportPlanLayerRow {
    unsigned modes;
    ReportPlanLayer draw; // none yet: the layer draws nothing
};

// Over the grid, bottom to top. The roof/floor regions and the walls are rows still to fill.
constexpr ReportPlanLayerRow REPORT_PLAN_LAYERS[] = {
    {In(PLAN_MODE_KEISAN2), nullptr},                         // roof/floor regions, quarter-method lines
    {In(PLAN_MODE_KEISAN1) | In(PLAN_MODE_KEISAN5), nullptr}, // walls
    {In(PLAN_MODE_KEISAN1) | In(PLAN_MODE_KEISAN5), DrawReportHashira},
    {In(PLAN_MODE_KEISAN1), DrawReportMoji},
    {In(PLAN_MODE_KEISAN1), DrawReportSen},
    {In(PLAN_MODE_KEISAN1) | In(PLAN_MODE_KEISAN5), DrawReportCentres},
};

int RangeIndex(int i) {
    return std::clamp(i, 0, GRID_LINES - 1);
}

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

ReportPlanFit FitReportPlan(const Document& doc, ReportPlanMode mode, double scale) {
    const Model& m = doc.model;
    const int* range = doc.editor.dataRange;
    const int minX = RangeIndex(range[0]), maxX = RangeIndex(range[1]);
    const int minY = RangeIndex(range[2]), maxY = RangeIndex(range[3]);
    ReportPlanFit f{};
    f.scale = scale;
    f.width = (mode == PLAN_MODE_KEISAN1 ? PLAN_WIDTH_MM : PLAN_WIDTH_SMALL_MM) * scale;
    f.pu = f.width / PLAN_WIDTH_MM;
    f.margin = PLAN_MARGIN_MM * scale;
    // An empty range (minimum 199, maximum 0) gives negative extents, one line a zero extent and an infinite
    // ratio: both end at the cap.
    const double extent = MaxDouble(GridX(m, maxX) - GridX(m, minX), GridY(m, maxY) - GridY(m, minY));
    f.k = f.width / extent;
    const double cap = PLAN_MAX_MM_PER_M * scale;
    if (cap < f.k || f.k < 0.0 || !(f.k == f.k))
        f.k = cap;
    f.x0 = GridX(m, minX) - (f.margin + 25.0 * f.pu) / f.k;
    f.y0 = GridY(m, maxY) - (f.margin + 155.0 * f.pu) / f.k;
    return f;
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

void DrawReportPlan(Canvas& c, const Document& doc, ReportPlanMode mode, int floor, double scale, int page) {
    PlainPen(c, SILVER);
    const int plan = OnPlan(doc.editor.curPlan) ? doc.editor.curPlan : 0;
    ReportPlan p{doc, mode, plan, floor, page, FitReportPlan(doc, mode, scale), Font{}};

    // The plan's own font record: Gothic 3 × 1.5 mm, upright, not italic, black.
    p.font = Font{};
    SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * scale, 1.5 * scale, 0);
    if (page == 0)
        DrawScaleLabel(c, p, doc.pages.printFit);

    PlainPen(c, SILVER);
    const ReportPlanFit& f = p.fit;
    c.Rectangle(TruncPx(f.margin), TruncPx(f.margin), TruncPx(f.At(180.0)), TruncPx(f.At(180.0)));

    DrawReportGrid(c, p);
    if (floor >= 0 && floor < MAX_FLOORS)
        for (const ReportPlanLayerRow& layer : REPORT_PLAN_LAYERS)
            if (layer.draw && (layer.modes & In(mode)))
                layer.draw(c, p);

    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Clear);
}
