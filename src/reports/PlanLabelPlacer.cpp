// Text boxes and label placement on the report plan.
#include "reports/PlanLabelPlacer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Labels keep at least this many device units from what they must leave visible, so that cutting their positions to
// whole units never makes them touch.
constexpr double BLOCK_GAP = 1.0;

// Corners come in the order corner, end of along, far corner, end of down: an upright 10 × 4 box
// at (0, 0) gives (0, 0), (10, 0), (10, 4), (0, 4).
std::array<Vec, 4> Corners(const TurnedBox& b) {
    const Vec a = b.length * b.along, d = b.height * b.down;
    return {b.corner, b.corner + a, b.corner + a + d, b.corner + d};
}

double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

// The two boxes' shadows on the axis overlap by more than a rounding error.
bool OverlapOn(Vec axis, const std::array<Vec, 4>& a, const std::array<Vec, 4>& b) {
    // Every corner is projected on the axis and the two intervals are compared.
    double aMin = Dot(axis, a[0]), aMax = aMin, bMin = Dot(axis, b[0]), bMax = bMin;
    for (int i = 1; i < 4; ++i) {
        aMin = std::min(aMin, Dot(axis, a[i])), aMax = std::max(aMax, Dot(axis, a[i]));
        bMin = std::min(bMin, Dot(axis, b[i])), bMax = std::max(bMax, Dot(axis, b[i]));
    }
    // Boxes that only touch, or overlap by up to 1e-6, count as apart on this axis.
    return std::min(aMax, bMax) - std::max(aMin, bMin) > 1e-6;
}

bool BoundsMeet(const BoxBounds& a, const BoxBounds& b) {
    // The comparisons are strict, so bounds that share only an edge do not meet.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

TurnedBox TextCellBox(const Font& f, Point at, std::u16string_view text) {
    // A cell is the font width, or half the height when the width is 0 or less; 3 cells at width
    // 15 make a box 45 units long.
    const int cell = f.width > 0 ? f.width : f.height / 2;
    const double length = static_cast<double>(TextCells(text)) * cell;
    const Vec origin{static_cast<double>(at.x), static_cast<double>(at.y)};
    if (f.vertical) // a column left of the origin, running down, whatever the escapement
        return {origin, {0.0, 1.0}, {-1.0, 0.0}, length, static_cast<double>(f.height)};
    // Escapement is in tenths of a degree: 900 turns the line by 90°, giving along (0, −1) and
    // down (1, 0), so the text runs up the sheet, whose y grows downward.
    const double turn = f.escapement / 10.0 * std::numbers::pi / 180.0;
    const Vec along{std::cos(turn), -std::sin(turn)}, down{std::sin(turn), std::cos(turn)};
    return {origin, along, down, length, static_cast<double>(f.height)};
}

TurnedBox UprightBox(double left, double top, double right, double bottom) {
    // An axis-aligned rectangle becomes a box with along = +x and down = +y.
    return {{left, top}, {1.0, 0.0}, {0.0, 1.0}, right - left, bottom - top};
}

TurnedBox Grown(const TurnedBox& b, double margin) {
    // The corner moves back by margin along both directions, and length and height each grow by
    // twice the margin.
    return {b.corner - margin * b.along - margin * b.down, b.along, b.down, b.length + 2 * margin,
            b.height + 2 * margin};
}

BoxBounds BoundsOf(const TurnedBox& b) {
    // The upright rectangle around the four corners serves as a cheap pre-test before the exact
    // Overlap.
    const auto c = Corners(b);
    BoxBounds r{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec& v : c) {
        r.left = std::min(r.left, v.x), r.right = std::max(r.right, v.x);
        r.top = std::min(r.top, v.y), r.bottom = std::max(r.bottom, v.y);
    }
    return r;
}

bool Overlap(const TurnedBox& a, const TurnedBox& b) {
    const auto ca = Corners(a), cb = Corners(b);
    // Separating-axis test: the boxes are apart as soon as one direction separates their shadows;
    // with along and down at right angles, as TextCellBox and UprightBox make them, these four are
    // the edge normals.
    for (Vec axis : {a.along, a.down, b.along, b.down})
        if (!OverlapOn(axis, ca, cb))
            return false;
    return true;
}

void PlanLabelPlacer::Block(const TurnedBox& b) {
    // Bounds are computed once when the box is stored, so Meets can reject far entries without
    // projecting corners.
    blocked_.push_back({b, BoundsOf(b)});
}

void PlanLabelPlacer::Keep(const TurnedBox& b) {
    // A kept box becomes a placed entry that later labels must stay clear of, and is recorded in
    // labels_ as well.
    placed_.push_back({b, BoundsOf(b)});
    labels_.push_back(b);
}

bool PlanLabelPlacer::Inside(const TurnedBox& b) const {
    const BoxBounds r = BoundsOf(b);
    // The bounds must lie wholly within area_; touching its edges is allowed.
    return r.left >= area_.left && r.right <= area_.right && r.top >= area_.top && r.bottom <= area_.bottom;
}

bool PlanLabelPlacer::Meets(const std::vector<Entry>& entries, const TurnedBox& b, double gap) {
    // The box is grown by gap first, so boxes closer than gap count as meeting.
    const TurnedBox grown = Grown(b, gap);
    const BoxBounds r = BoundsOf(grown);
    for (const Entry& e : entries)
        if (BoundsMeet(r, e.bounds) && Overlap(grown, e.box))
            return true;
    return false;
}

// Each candidates[i] lists the boxes of one alternative spot, and a spot is taken only if every
// one of its boxes passes.
int PlanLabelPlacer::Place(const std::vector<std::vector<TurnedBox>>& candidates) {
    if (candidates.empty())
        return -1;
    // First a spot that hides nothing; failing that one that hides no label, over the drawing.
    auto first = [&](bool overDrawing) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const auto& boxes = candidates[i];
            if (std::all_of(boxes.begin(), boxes.end(), [&](const TurnedBox& b) {
                    // Labels keep the larger of labelGap_ and BLOCK_GAP from one another, but only
                    // BLOCK_GAP from blocked drawing.
                    return Inside(b) && !Meets(placed_, b, std::max(labelGap_, BLOCK_GAP)) &&
                           (overDrawing || !Meets(blocked_, b, BLOCK_GAP));
                }))
                return static_cast<int>(i);
        }
        return -1;
    };
    // The first pass may not cover blocked drawing; the second allows that but still stays inside
    // the area and off placed labels.
    int chosen = first(false);
    if (chosen < 0)
        chosen = std::max(first(true), 0);
    for (const TurnedBox& b : candidates[chosen])
        Keep(b);
    return chosen;
}
