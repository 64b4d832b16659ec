// Wall frame and the point rule.
#include "plan/KabeFrame.h"

#include "state/Model.h"

#include <cmath>

namespace {

// Grid indices are checked by the readers; a damaged index still must not read outside the grid.
double GridAt(const double (&lines)[GRID_LINES], int i) {
    return i >= 0 && i < GRID_LINES ? lines[i] : 0.0;
}

} // namespace

KabeFrame KabeFrameOf(const Model& m, const KabeRec& r, double ppm) {
    const Vec e1{GridAt(m.toorishinX, r.x1) * ppm, GridAt(m.toorishinY, r.y1) * ppm};
    const Vec e2{GridAt(m.toorishinX, r.x2) * ppm, GridAt(m.toorishinY, r.y2) * ppm};
    return KabeFrameAt(r, e1, e2, ppm / 9.0, ppm);
}

KabeFrame KabeFrameAt(const KabeRec& r, Vec e1, Vec e2, double halfWidth, double ppm) {
    KabeFrame f{};
    f.e1 = e1;
    f.e2 = e2;
    f.d = halfWidth;
    const Vec span = f.e2 - f.e1;
    const double length = std::hypot(span.x, span.y);
    f.u = length > 0.0 ? span / length : Vec{0.0, 0.0};
    f.w = f.d * f.u;
    f.n = {-f.w.y, f.w.x};
    f.o1 = r.sodeHidari != 0.0 ? f.e1 + (r.sodeHidari * ppm) * f.u : f.e1;
    f.o2 = r.sodeMigi != 0.0 ? f.e2 - (r.sodeMigi * ppm) * f.u : f.e2;
    f.m = 0.5 * (f.o1 + f.o2);
    const Vec opening = f.o2 - f.o1;
    f.l = std::hypot(opening.x, opening.y);
    if (f.o2.y == f.o1.y) {
        f.lie = KabeLie::Horizontal;
        f.e = {0.0, f.d};
    } else if (f.o2.x == f.o1.x) {
        f.lie = KabeLie::Vertical;
        f.e = {f.d, 0.0};
    } else {
        f.lie = KabeLie::Oblique;
        f.phi = std::atan(opening.y / opening.x);
        f.e = {-f.d * std::sin(f.phi), f.d * std::cos(f.phi)};
    }
    const bool swapped = r.sayuu == 1;
    f.a = swapped ? f.o2 : f.o1;
    f.b = swapped ? f.o1 : f.o2;
    f.step = swapped ? -1.0 * f.w : f.w;
    f.p = r.naigai == 1 ? f.n : -1.0 * f.n;
    return f;
}

int TruncPx(double v) {
    // Points far off any sheet (or not a number, from a damaged length) are clamped so that the conversion stays
    // defined.
    constexpr double LIMIT = 1.0e9;
    if (!(v > -LIMIT))
        return static_cast<int>(-LIMIT);
    if (v > LIMIT)
        return static_cast<int>(LIMIT);
    return static_cast<int>(v);
}

Point At(Vec v) {
    return {TruncPx(v.x + 1.0), TruncPx(v.y + 1.0)};
}

Point AtUnshifted(Vec v) {
    return {TruncPx(v.x), TruncPx(v.y)};
}

void DrawSegment(Canvas& c, Vec from, Vec to) {
    const Point p = At(from), q = At(to);
    c.Line(p.x, p.y, q.x, q.y);
}
