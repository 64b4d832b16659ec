// Text boxes and label placement on the report plan.
#include "reports/plan/PlanLabelPlacer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Labels keep at least this many device units from what they must leave visible, so that cutting their positions to
// whole units never makes them touch.
constexpr double BLOCK_GAP = 1.0;

// The corners in order round the box: the first corner, the far end of the length side, the
// opposite corner, the far end of the height side.
std::array<Vec, 4> Corners(const TurnedBox& b) {
    const Vec a = b.length * b.along, d = b.height * b.down;
    return {b.corner, b.corner + a, b.corner + a + d, b.corner + d};
}

double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

// The two boxes' shadows on the axis overlap by more than a rounding error.
bool OverlapOn(Vec axis, const std::array<Vec, 4>& a, const std::array<Vec, 4>& b) {
    // Each box's extent along the axis is taken as the smallest and largest projection of its four
    // corners, starting from the first.
    double aMin = Dot(axis, a[0]), aMax = aMin, bMin = Dot(axis, b[0]), bMax = bMin;
    for (int i = 1; i < 4; ++i) {
        aMin = std::min(aMin, Dot(axis, a[i])), aMax = std::max(aMax, Dot(axis, a[i]));
        bMin = std::min(bMin, Dot(axis, b[i])), bMax = std::max(bMax, Dot(axis, b[i]));
    }
    // Intervals [0, 10] and [10, 20] share only a point and give 0, which is not above 1e-6, so
    // boxes that merely touch are not an overlap on this axis.
    return std::min(aMax, bMax) - std::max(aMin, bMin) > 1e-6;
}

bool BoundsMeet(const BoxBounds& a, const BoxBounds& b) {
    // Strict comparisons, so upright bounds that share only an edge do not meet; Meets uses this
    // as a cheap reject before the exact test.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

TurnedBox TextCellBox(const Font& f, Point at, std::u16string_view text) {
    // A font with no positive width takes half its height as the cell: height 20 and width 0 give
    // 10, so a text of 4 cells is 40 units long.
    const int cell = f.width > 0 ? f.width : f.height / 2;
    const double length = static_cast<double>(TextCells(text)) * cell;
    const Vec origin{static_cast<double>(at.x), static_cast<double>(at.y)};
    if (f.vertical) // a column left of the origin, running down, whatever the escapement
        return {origin, {0.0, 1.0}, {-1.0, 0.0}, length, static_cast<double>(f.height)};
    // The escapement is in tenths of a degree: 900 gives 90°, along becomes (0, −1), running up
    // the device, and down becomes (1, 0), to the right.
    const double turn = f.escapement / 10.0 * std::numbers::pi / 180.0;
    const Vec along{std::cos(turn), -std::sin(turn)}, down{std::sin(turn), std::cos(turn)};
    return {origin, along, down, length, static_cast<double>(f.height)};
}

TurnedBox UprightBox(double left, double top, double right, double bottom) {
    return {{left, top}, {1.0, 0.0}, {0.0, 1.0}, right - left, bottom - top};
}

TurnedBox Grown(const TurnedBox& b, double margin) {
    // The corner moves back by margin along both sides, so each side grows by twice the margin and
    // the centre stays put.
    return {b.corner - margin * b.along - margin * b.down, b.along, b.down, b.length + 2 * margin,
            b.height + 2 * margin};
}

BoxBounds BoundsOf(const TurnedBox& b) {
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
    // For two rectangles these four side directions are the only axes that can separate them; one
    // axis on which the shadows do not overlap is enough to return false.
    for (Vec axis : {a.along, a.down, b.along, b.down})
        if (!OverlapOn(axis, ca, cb))
            return false;
    return true;
}

PlanLabelPlacer::Index::Index(const BoxBounds& area) : area_(area), cells_(CELLS * CELLS) {}

int PlanLabelPlacer::Index::CellX(double x) const {
    const double width = area_.right - area_.left;
    // With an area from 0 that is 320 wide, x = 50 gives cell 5. Points outside fall into the edge
    // cells, and a zero-width area puts everything into column 0.
    return width > 0.0 ? std::clamp(static_cast<int>((x - area_.left) / width * CELLS), 0, CELLS - 1) : 0;
}

int PlanLabelPlacer::Index::CellY(double y) const {
    const double height = area_.bottom - area_.top;
    return height > 0.0 ? std::clamp(static_cast<int>((y - area_.top) / height * CELLS), 0, CELLS - 1) : 0;
}

void PlanLabelPlacer::Index::Add(const TurnedBox& b) {
    const BoxBounds r = BoundsOf(b);
    // The id is the entry's position; seen_ grows alongside, so every id has a stamp slot. The box
    // is filed in every cell its upright bounds cover.
    const int id = static_cast<int>(entries_.size());
    entries_.push_back({b, r});
    seen_.push_back(0);
    for (int y = CellY(r.top); y <= CellY(r.bottom); ++y)
        for (int x = CellX(r.left); x <= CellX(r.right); ++x)
            cells_[y * CELLS + x].push_back(id);
}

bool PlanLabelPlacer::Index::Meets(const TurnedBox& b, double gap) const {
    const TurnedBox grown = Grown(b, gap);
    const BoxBounds r = BoundsOf(grown);
    // seen_ and stamp_ are mutable so this const test can mark what it has checked; each call
    // starts a new stamp.
    ++stamp_; // a box filed in several cells is tested once
    for (int y = CellY(r.top); y <= CellY(r.bottom); ++y)
        for (int x = CellX(r.left); x <= CellX(r.right); ++x)
            for (int id : cells_[y * CELLS + x]) {
                if (seen_[id] == stamp_)
                    continue;
                seen_[id] = stamp_;
                const Entry& e = entries_[id];
                // The upright bounds reject most boxes cheaply before the exact test of the grown,
                // turned box.
                if (BoundsMeet(r, e.bounds) && Overlap(grown, e.box))
                    return true;
            }
    return false;
}

void PlanLabelPlacer::Block(const TurnedBox& b) {
    blocked_.Add(b);
}

void PlanLabelPlacer::Keep(const TurnedBox& b) {
    placed_.Add(b);
    labels_.push_back(b);
}

bool PlanLabelPlacer::Inside(const TurnedBox& b) const {
    const BoxBounds r = BoundsOf(b);
    // The test uses upright bounds, so a turned box counts as inside only when its whole bounding
    // rectangle is.
    return r.left >= area_.left && r.right <= area_.right && r.top >= area_.top && r.bottom <= area_.bottom;
}

int PlanLabelPlacer::Place(const std::vector<std::vector<TurnedBox>>& candidates) {
    return Place(static_cast<int>(candidates.size()), [&](int i, std::vector<TurnedBox>& boxes) {
        boxes = candidates[i];
        // An empty candidate returns false and is passed over.
        return !boxes.empty();
    });
}

int PlanLabelPlacer::Place(int count, const std::function<bool(int, std::vector<TurnedBox>&)>& candidate) {
    std::vector<TurnedBox> boxes;
    auto make = [&](int i) {
        boxes.clear();
        // A candidate that returns true but adds no boxes is passed over too.
        return candidate(i, boxes) && !boxes.empty();
    };
    // First a spot that hides nothing; failing that one that hides no label, over the drawing.
    int any = -1; // the first candidate there is
    auto first = [&](bool overDrawing) {
        for (int i = 0; i < count; ++i) {
            if (!make(i))
                continue;
            if (any < 0)
                any = i;
            if (std::all_of(boxes.begin(), boxes.end(), [&](const TurnedBox& b) {
                    // Every box of the candidate must pass. The gap to labels is never below
                    // BLOCK_GAP, even when labelGap_ is smaller.
                    return Inside(b) && !placed_.Meets(b, std::max(labelGap_, BLOCK_GAP)) &&
                           (overDrawing || !blocked_.Meets(b, BLOCK_GAP));
                }))
                return i;
        }
        return -1;
    };
    if (count <= 0)
        return -1;
    // The second pass runs only when something is blocked, since without blocked boxes it would
    // repeat the first.
    int chosen = first(false);
    if (chosen < 0 && !blocked_.Empty())
        chosen = first(true);
    if (chosen < 0) // the first there is, hiding what it must
        chosen = any;
    if (chosen < 0)
        return 0;
    // The candidate is made again because boxes holds the last one tried, which is not the chosen
    // one when the fallback was taken. The callback must therefore give the same boxes each time
    // it is called for an index.
    make(chosen);
    for (const TurnedBox& b : boxes)
        Keep(b);
    return chosen;
}
