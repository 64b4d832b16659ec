// The report plan's scale and origin.
#include "reports/plan/ReportPlanFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/RegionWeights.h"
#include "model/ModelIndex.h"
#include "reports/plan/ReportPlanHashira.h"
#include "reports/plan/ReportPlanKabe.h"
#include "reports/plan/ReportPlanMoji.h"
#include "state/Document.h"

namespace {

// A reach outside the drawing area by no more than this (device units) is rounding, not a reason to refit.
constexpr double SLACK = 0.01;

int RangeIndex(int i) {
    return std::clamp(i, 0, GRID_LINES - 1);
}

bool RangeEmpty(const int* range) {
    return range[0] > range[1] || range[2] > range[3];
}

// The fit of the used grid range alone.
ReportPlanFit RangeFit(const Document& doc, ReportPlanMode mode, double scale) {
    const Model& m = doc.model;
    const int* range = doc.grid.dataRange;
    const int minX = RangeIndex(range[0]), maxX = RangeIndex(range[1]);
    const int minY = RangeIndex(range[2]), maxY = RangeIndex(range[3]);
    ReportPlanFit f{};
    f.mode = mode;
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

// The used grid lines with the margins the layout gives them inside the drawing area, so that alone they lie at 25 to
// 175 pu across and up from 155 pu.
PlanReach RangeReach(const Document& doc, const ReportPlanFit& f) {
    const Model& m = doc.model;
    const int* range = doc.grid.dataRange;
    const BoxBounds area = PlanDrawingArea(f);
    return {GridX(m, RangeIndex(range[0])), GridY(m, RangeIndex(range[2])), GridX(m, RangeIndex(range[1])),
            GridY(m, RangeIndex(range[3])), area.left - f.At(25.0),         area.top - f.At(5.0),
            area.right - f.At(175.0),       area.bottom - f.At(155.0)};
}

struct Span {
    double low, high;
};

// Where the reach lies across (x) or down (y) at scale k, the model origin at 0.
Span SpanAt(const std::vector<PlanReach>& reach, double k, bool x) {
    Span s{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const PlanReach& r : reach) {
        s.low = std::min(s.low, x ? r.x1 * k + r.left : r.y1 * k + r.top);
        s.high = std::max(s.high, x ? r.x2 * k + r.right : r.y2 * k + r.bottom);
    }
    return s;
}

bool FitsAt(const std::vector<PlanReach>& reach, double k, const BoxBounds& area) {
    const Span x = SpanAt(reach, k, true), y = SpanAt(reach, k, false);
    return x.high - x.low <= area.right - area.left + SLACK && y.high - y.low <= area.bottom - area.top + SLACK;
}

bool InsideAt(const std::vector<PlanReach>& reach, const ReportPlanFit& f, const BoxBounds& area) {
    return std::all_of(reach.begin(), reach.end(), [&](const PlanReach& r) {
        return f.MapX(r.x1) + r.left >= area.left - SLACK && f.MapX(r.x2) + r.right <= area.right + SLACK &&
               f.MapY(r.y1) + r.top >= area.top - SLACK && f.MapY(r.y2) + r.bottom <= area.bottom + SLACK;
    });
}

} // namespace

BoxBounds PlanDrawingArea(const ReportPlanFit& f) {
    // The Y lines' extension lines end at 20 pu, the X lines' start at 160 pu; the chains' texts reach to them.
    const double chains = f.mode == PLAN_MODE_KEISAN1 ? 1.0 : 0.0;
    return {f.At(21.0 + chains), f.At(1.0), f.At(179.0), f.At(159.0 - chains)};
}

ReportPlanFit FitWithReach(const ReportPlanFit& range, const std::vector<PlanReach>& reach) {
    const BoxBounds area = PlanDrawingArea(range);
    if (reach.empty() || InsideAt(reach, range, area))
        return range;
    // The span is convex in k and fits at a small enough scale: the largest k that fits is found by halving.
    double k = range.k;
    if (!FitsAt(reach, k, area)) {
        double low = k * 1e-3, high = k;
        if (!FitsAt(reach, low, area))
            return range; // larger than the frame at any scale: the frame's clip cuts it
        for (int i = 0; i < 60; ++i) {
            const double mid = (low + high) / 2.0;
            (FitsAt(reach, mid, area) ? low : high) = mid;
        }
        k = low;
    }
    // Against the left side and the bottom of the area, as the grid range alone lies.
    ReportPlanFit f = range;
    f.k = k;
    f.x0 = std::numeric_limits<double>::infinity();
    f.y0 = -std::numeric_limits<double>::infinity();
    for (const PlanReach& r : reach) {
        f.x0 = std::min(f.x0, r.x1 + (r.left - area.left) / k);
        f.y0 = std::max(f.y0, r.y2 + (r.bottom - area.bottom) / k);
    }
    return f;
}

ReportPlanFit FitReportPlan(const Document& doc, int plan, ReportPlanMode mode, double scale) {
    const ReportPlanFit range = RangeFit(doc, mode, scale);
    std::vector<PlanReach> reach;
    if (!RangeEmpty(doc.grid.dataRange))
        reach.push_back(RangeReach(doc, range));
    // Every storey of the plan counts, so that all its sheets share one scale.
    if (mode == PLAN_MODE_KEISAN1)
        AddMojiReach(doc, plan, range, reach);
    if (mode == PLAN_MODE_KEISAN1 || mode == PLAN_MODE_KEISAN5) {
        AddHashiraReach(doc, plan, range, reach);
        AddKabeLabelReach(doc, mode, plan, range, reach);
    }
    return FitWithReach(range, reach);
}
