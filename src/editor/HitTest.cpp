// Hit tests of the hover: the first record that passes wins, so the order of the tables decides ties.
#include "editor/HitTest.h"

#include <cstdint>
#include <cstdlib>

#include "editor/Snap.h"
#include "state/EditorState.h"
#include "state/Model.h"

namespace {

// Twice the signed area of a, b, c in 64 bits, so products of pixel differences cannot overflow;
// its sign tells the side of line ab that c lies on, e.g. a(0,0), b(1,0), c(0,1) gives 1·1 − 0·0 =
// 1.
std::int64_t Cross(Point a, Point b, Point c) {
    return std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
}

// The sheet pixel of a grid point.
Point NodePx(const Model& m, double ppm, int ix, int iy) {
    // Checking the range before indexing keeps an off-grid row from reading outside toorishinX or
    // toorishinY.
    if (ix < 0 || ix >= GRID_LINES || iy < 0 || iy >= GRID_LINES)
        return Point{-1000000, -1000000}; // a stored index off the grid lies far off the sheet
    return Point{GridPixel(m.toorishinX[ix], ppm), GridPixel(m.toorishinY[iy], ppm)};
}

// Writes a.x, a.y, b.x and b.y into px[from] to px[from+3].
void Keep(HoverHit& h, int from, Point a, Point b) {
    h.px[from] = a.x, h.px[from + 1] = a.y, h.px[from + 2] = b.x, h.px[from + 3] = b.y;
}

// The first two-point record of rows[0..count) that passes test, its points kept in px[2..5].
template <class Rec, class Test>
int FindTwoPoint(const Model& m, double ppm, const Rec* rows, int count, HoverHit& h, Test test) {
    // A linear scan where the first row that passes wins and count is returned for no hit, so a
    // caller reads index == count as nothing hovered.
    for (int i = 0; i < count; ++i) {
        const Point a = NodePx(m, ppm, rows[i].x1, rows[i].y1);
        const Point b = NodePx(m, ppm, rows[i].x2, rows[i].y2);
        if (test(rows[i], a, b)) {
            Keep(h, 2, a, b);
            // A two-point hit marks HOVER_FIRST, while a triangle marks HOVER_SECOND and also
            // fills px[6..7].
            h.state = HOVER_FIRST;
            return i;
        }
    }
    return count;
}

template <class Tri> int FindTri(const Model& m, double ppm, const Tri* rows, int count, Point q, HoverHit& h) {
    for (int i = 0; i < count; ++i) {
        const Point a = NodePx(m, ppm, rows[i].x1, rows[i].y1);
        const Point b = NodePx(m, ppm, rows[i].x2, rows[i].y2);
        const Point c = NodePx(m, ppm, rows[i].x3, rows[i].y3);
        if (TriHit(a, b, c, q)) {
            Keep(h, 2, a, b);
            h.state = HOVER_SECOND;
            // The third corner goes in px[6] and px[7], after the first two in px[2..5].
            h.px[6] = c.x, h.px[7] = c.y;
            return i;
        }
    }
    return count;
}

// Rectangles first, then triangles. skipKind is the rectangle kind that never hovers (-1: none).
template <class RectRow, class TriRow>
void FindRegion(const Model& m, double ppm, const RectRow* rects, int rectCount, const TriRow* tris, int triCount,
                int skipKind, Point q, HoverHit& h) {
    h.index = FindTwoPoint(m, ppm, rects, rectCount, h, [&](const RectRow& r, Point a, Point b) {
        // The requires-expression skips the kind test for row types without a shiyou field; a
        // rectangle whose shiyou equals skipKind never passes, and -1 skips nothing unless some
        // kind is -1.
        if constexpr (requires { r.shiyou; })
            if (r.shiyou == skipKind)
                return false;
        return RectHit(a, b, q);
    });
    // index2 is set to triCount before the early return, so a rectangle hit always reports no
    // triangle.
    h.index2 = triCount;
    // Triangles are tried only when no rectangle passed, leaving index at rectCount.
    if (h.index < rectCount)
        return;
    h.index2 = FindTri(m, ppm, tris, triCount, q, h);
}

void FindGrid(const Model& m, const EditorState& e, Point q, HoverHit& h) {
    const double ppm = e.pixPerMetre;
    // The pointer is turned into metres because the grid lines are stored in metres.
    const double x = q.x / ppm, y = q.y / ppm;
    switch (e.toorishinMode) {
    case TOORISHIN_X_ADD:
    case TOORISHIN_X_CHANGE: {
        const int k = HoverInterval(m.toorishinX, x);
        h.index = k;
        // k == 0 means the pointer lies in no interval; h keeps its initial state.
        if (k == 0)
            return;
        // An X interval keeps its two line pixels in px[2] and px[4], a Y interval in px[3] and
        // px[5].
        h.px[2] = GridPixel(m.toorishinX[k - 1], ppm), h.px[4] = GridPixel(m.toorishinX[k], ppm);
        h.state = HOVER_SECOND;
        return;
    }
    case TOORISHIN_Y_ADD:
    case TOORISHIN_Y_CHANGE: {
        const int k = HoverInterval(m.toorishinY, y);
        h.index = k;
        if (k == 0)
            return;
        h.px[3] = GridPixel(m.toorishinY[k - 1], ppm), h.px[5] = GridPixel(m.toorishinY[k], ppm);
        h.state = HOVER_FIRST;
        return;
    }
    case TOORISHIN_LINE: {
        const double d = LinePickDistance(e);
        // The X lines are tried first, so near a crossing of an X and a Y line the X line wins.
        if (const int i = PickLine(m.toorishinX, x, d); i != NO_LINE) {
            h.index = i, h.px[2] = GridPixel(m.toorishinX[i], ppm), h.state = HOVER_SECOND;
        } else if (const int j = PickLine(m.toorishinY, y, d); j != NO_LINE) {
            h.index = j, h.px[3] = GridPixel(m.toorishinY[j], ppm), h.state = HOVER_FIRST;
        }
        return;
    }
    default:
        return;
    }
}

} // namespace

bool SegmentHit(Point p1, Point p2, Point q, int r) {
    // Working in doubles keeps the squared length from overflowing int.
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double len2 = dx * dx + dy * dy;
    // A record whose two points fall on one pixel is a point: its distance is to that pixel.
    double t = len2 > 0 ? ((q.x - p1.x) * dx + (q.y - p1.y) * dy) / len2 : 0.0;
    // Clamping t to 0..1 measures to the segment, not the infinite line: past an end, the distance
    // is to that end point.
    if (t < 0)
        t = 0;
    if (t > 1)
        t = 1;
    const double fx = p1.x + t * dx - q.x, fy = p1.y + t * dy - q.y;
    // Squared distance against r² with a strict test: p1(0,0), p2(10,0), q(5,3), r = 4 gives t =
    // 0.5, foot (5,0), d² = 9 < 16, a hit.
    return fx * fx + fy * fy < static_cast<double>(r) * r;
}

bool RectHit(Point p1, Point p2, Point q) {
    // q must lie strictly between the two corners on both axes, in any corner order, so a point on
    // an edge gives a product of 0 and misses; p1(0,0), p2(10,10), q(5,5) gives (−5)(5) < 0 twice,
    // a hit.
    return std::int64_t{p1.x - q.x} * (p2.x - q.x) < 0 && std::int64_t{p1.y - q.y} * (p2.y - q.y) < 0;
}

bool TriHit(Point p1, Point p2, Point p3, Point q) {
    // Equal products mean the three corners are collinear, so a zero-area triangle never hits.
    if (std::int64_t{p1.x - p2.x} * (p1.y - p3.y) == std::int64_t{p1.x - p3.x} * (p1.y - p2.y))
        return false;
    // A zero cross product counts as the same side, so a point on an edge or through a corner
    // hits.
    auto sameSide = [](std::int64_t a, std::int64_t b) { return (a >= 0) == (b >= 0) || a == 0; };
    return sameSide(Cross(p1, p2, q), Cross(p1, p2, p3)) && sameSide(Cross(p1, p3, q), Cross(p1, p3, p2)) &&
           sameSide(Cross(p2, p3, q), Cross(p2, p3, p1));
}

bool CentreHit(Point p1, Point p2, Point q, int r) {
    // The centre is the integer midpoint, truncated; the hit area is a square of half-side r, not
    // a circle.
    const int cx = (p1.x + p2.x) / 2, cy = (p1.y + p2.y) / 2;
    return std::abs(q.x - cx) < r && std::abs(q.y - cy) < r;
}

int HoverRadius(const EditorState& e) {
    // The radius is 0.2 m in pixels, truncated: at 50 pixels per metre it is 10 pixels, and below
    // 5 pixels per metre it is 0 and nothing within range hits.
    return static_cast<int>(e.pixPerMetre / 5);
}

HoverHit FindHover(const Model& m, const EditorState& e, Point q) {
    // The value-initialised hit is returned unchanged for a plan or floor outside the tables.
    HoverHit h{};
    const int p = e.curPlan, f = e.curFloor;
    if (p < 0 || p >= PLAN_COUNT || f < 0 || f >= MAX_FLOORS)
        return h;
    const double ppm = e.pixPerMetre;
    const int r = HoverRadius(e);
    auto segment = [&](const auto&, Point a, Point b) { return SegmentHit(a, b, q, r); };
    switch (e.inputMode) {
    case MODE_TOORISHIN:
        FindGrid(m, e, q, h);
        return h;
    case MODE_HASHIRA: {
        // Columns match by the snapped grid indices rather than by distance, so only a column on
        // the snapped point hovers; index == count means none.
        const SnapPoint s = Snap(m, e, q.x, q.y);
        const int count = m.hashiraCount[p][f];
        h.index = count;
        for (int i = 0; i < count; ++i)
            if (m.hashira[p][f][i].x == s.ix && m.hashira[p][f][i].y == s.iy) {
                h.index = i, h.px[0] = s.gx, h.px[1] = s.gy, h.state = HOVER_FIRST;
                break;
            }
        return h;
    }
    case MODE_KABE:
        // Walls, 基礎 and lines share the segment test with the hover radius.
        h.index = FindTwoPoint(m, ppm, m.kabe[p][f], m.kabeCount[p][f], h, segment);
        break;
    case MODE_KISO:
        h.index = FindTwoPoint(m, ppm, m.kiso[p][f], m.kisoCount[p][f], h, segment);
        break;
    case MODE_SEN:
        h.index = FindTwoPoint(m, ppm, m.sen[p][f], m.senCount[p][f], h, segment);
        break;
    case MODE_MOJI:
        // Text hovers only near the midpoint of its two points.
        h.index = FindTwoPoint(m, ppm, m.moji[p][f], m.mojiCount[p][f], h,
                               [&](const auto&, Point a, Point b) { return CentreHit(a, b, q, r); });
        break;
    case MODE_YUKA:
        // 最大矩形 outlines the whole floor: hovering it would hide every region inside.
        FindRegion(m, ppm, m.yukaRect[p][f], m.yukaRectCount[p][f], m.yukaTri[p][f], m.yukaTriCount[p][f], SAIDAI_KUKEI,
                   q, h);
        return h;
    case MODE_YUKASHIYOU:
        // Passing -1 means no rectangle kind is skipped in the 仕様 regions.
        FindRegion(m, ppm, m.yukashiyouRect[p][f], m.yukashiyouRectCount[p][f], m.yukashiyouTri[p][f],
                   m.yukashiyouTriCount[p][f], -1, q, h);
        return h;
    default:
        break;
    }
    // Modes without a case here leave h as initialised.
    return h;
}
