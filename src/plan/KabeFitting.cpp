// Wall outlines and fitting symbols.
#include "plan/KabeFitting.h"

#include "plan/KabeFrame.h"
#include "platform/Canvas.h"
#include "state/Kinds.h"
#include "state/Model.h"

#include <cmath>
#include <vector>

namespace {

constexpr double TWO_THIRDS = 2.0 / 3.0;
// The leaf angles of the hinged (60°) and folding (75°) doors, with π as the drawings have always taken it.
constexpr double PI_DRAWN = 3.141592654;
const double SIN60 = std::sin(PI_DRAWN / 3.0);
const double SIN75 = std::sin(PI_DRAWN * 5.0 / 12.0);
const double COS75 = std::cos(PI_DRAWN * 5.0 / 12.0);

void SetColour(Canvas& c, Colour colour) {
    Pen pen = c.pen();
    pen.colour = colour;
    pen.style = PenStyle::Solid;
    c.SetPen(pen);
}

// The line across the wall at p, k half thicknesses to each side.
void Tick(Canvas& c, const KabeFrame& f, Vec p, double k) {
    DrawSegment(c, p - k * f.e, p + k * f.e);
}

// The swing of a leaf about centre ctr between the leaf end q and the closed point closed, counter-clockwise on the
// screen: the cross product of the two rays orders the ends so that the short arc is drawn. closedShifted says
// whether the closed point enters the cross product with the one-pixel shift of the point rule.
void SwingArc(Canvas& c, Vec ctr, double r, Vec q, Vec closed, bool closedShifted) {
    const Point lt = At(ctr - Vec{r, r}), rb = At(ctr + Vec{r + 1.0, r + 1.0});
    const Point cs = At(ctr), qs = At(q), ps = At(closed);
    const Vec pc = closedShifted ? Vec{double(ps.x), double(ps.y)} : closed;
    const double cross = (double(qs.x) - cs.x) * (pc.y - cs.y) - (double(qs.y) - cs.y) * (pc.x - cs.x);
    if (cross >= 0.0)
        c.Arc(lt.x, lt.y, rb.x, rb.y, ps.x, ps.y, qs.x, qs.y);
    else
        c.Arc(lt.x, lt.y, rb.x, rb.y, qs.x, qs.y, ps.x, ps.y);
}

void FullOutline(Canvas& c, const KabeFrame& f) {
    DrawSegment(c, f.e1 + f.w - f.n, f.e2 - f.w - f.n);
    DrawSegment(c, f.e1 + f.w + f.n, f.e2 - f.w + f.n);
    DrawSegment(c, f.o1 + f.w - f.n, f.o1 + f.w + f.n);
    DrawSegment(c, f.o2 - f.w - f.n, f.o2 - f.w + f.n);
}

void SleeveOutline(Canvas& c, const KabeFrame& f) {
    DrawSegment(c, f.e1 + f.w - f.n, f.o1 + f.w - f.n);
    DrawSegment(c, f.e1 + f.w + f.n, f.o1 + f.w + f.n);
    DrawSegment(c, f.e2 - f.w - f.n, f.o2 - f.w - f.n);
    DrawSegment(c, f.e2 - f.w + f.n, f.o2 - f.w + f.n);
}

// The bay of 出窓: two rails 3.5d to 4.5d off the axis on the swing side, the caps of the sleeve walls and the
// connectors from the wall to the bay.
void BayOutline(Canvas& c, const KabeFrame& f) {
    SleeveOutline(c, f);
    const Vec s1 = f.o1 + f.w, s2 = f.o2 - f.w;
    DrawSegment(c, s1 + 4.0 * f.p - 0.5 * f.n, s2 + 4.0 * f.p - 0.5 * f.n);
    DrawSegment(c, s1 + 4.0 * f.p + 0.5 * f.n, s2 + 4.0 * f.p + 0.5 * f.n);
    DrawSegment(c, s1 - f.n, s1 + f.n);
    DrawSegment(c, s2 - f.n, s2 + f.n);
    DrawSegment(c, s1 + 4.5 * f.p, s1 + f.p);
    DrawSegment(c, s2 + 4.5 * f.p, s2 + f.p);
}

// Kind 0 (簡易表示): the two faces; a window adds its two leaves from the wall ends, a door its centre line.
void SimpleFitting(Canvas& c, const KabeRec& r, const KabeFrame& f, Colour outline, Colour fitting) {
    SetColour(c, outline);
    DrawSegment(c, f.e1 + f.w - f.n, f.e2 - f.w - f.n);
    DrawSegment(c, f.e1 + f.w + f.n, f.e2 - f.w + f.n);
    SetColour(c, fitting);
    if (r.shurui == KABE_MADO) {
        Tick(c, f, f.m, 1.0);
        DrawSegment(c, f.e1 + f.w - f.n / 5.0, f.m + TWO_THIRDS * f.w - f.n / 5.0);
        DrawSegment(c, f.m - TWO_THIRDS * f.w + f.n / 5.0, f.e2 - f.w + f.n / 5.0);
    } else if (r.shurui == KABE_TO) {
        Tick(c, f, f.m, 2.0);
        const Vec along{f.e.y, -f.e.x};
        DrawSegment(c, f.e1 + along, f.e2 - along);
    }
}

void Leaves(Canvas& c, const KabeFrame& f, int ishou) {
    const Vec a = f.a, b = f.b, m = f.m, s = f.step, p = f.p;
    const Vec am = 0.5 * (a + m), bm = 0.5 * (b + m);
    switch (ishou) {
    case 1:
        DrawSegment(c, a + s + p / 5.0, m + TWO_THIRDS * s + p / 5.0);
        DrawSegment(c, m - TWO_THIRDS * s - p / 5.0, b - s - p / 5.0);
        break;
    case 2: {
        DrawSegment(c, m - s, m - s - p);
        Pen dotted = c.pen();
        dotted.style = PenStyle::Dot;
        c.SetPen(dotted);
        DrawSegment(c, m + TWO_THIRDS * s + 0.4 * p, b - s + 0.4 * p);
        dotted.style = PenStyle::Solid;
        c.SetPen(dotted);
        break;
    }
    case 3:
        DrawSegment(c, a + s + 0.2 * p, am + TWO_THIRDS * s + 0.2 * p);
        DrawSegment(c, bm - TWO_THIRDS * s + 0.2 * p, b - s + 0.2 * p);
        DrawSegment(c, am - TWO_THIRDS * s - 0.2 * p, bm + TWO_THIRDS * s - 0.2 * p);
        break;
    case 4: {
        const Vec t1 = a - (a - b) / 3.0, t2 = b - (b - a) / 3.0;
        DrawSegment(c, a + s + 0.2 * p, t1 + TWO_THIRDS * s + 0.2 * p);
        DrawSegment(c, t2 - TWO_THIRDS * s + 0.2 * p, b - s + 0.2 * p);
        DrawSegment(c, t1 - TWO_THIRDS * s - 0.2 * p, t2 + TWO_THIRDS * s - 0.2 * p);
        break;
    }
    case 5: {
        const double r = f.l - 2.0 * f.d;
        const double h = 1.0 + SIN60 * r / f.d;
        const Vec ctr = b + p - s, q = m + h * p;
        DrawSegment(c, q, ctr);
        SwingArc(c, ctr, r, q, a + p, true);
        break;
    }
    case 6: {
        const double r = f.l / 2.0 - f.d;
        const double h = 1.0 + SIN60 * r / f.d;
        const Vec cb = b + p - s, qb = bm + h * p;
        const Vec ca = a + p + s, qa = am + h * p;
        DrawSegment(c, qb, cb);
        DrawSegment(c, qa, ca);
        SwingArc(c, cb, r, qb, m + p, false);
        SwingArc(c, ca, r, qa, m + p, false);
        break;
    }
    case 7: {
        const double r = f.l / 2.0 - f.d;
        const double hs = 1.0 + SIN75 * r / f.d, hc = 1.0 + COS75 * r / f.d;
        const Vec ctr = b + p - s, q = b + hs * p - hc * s;
        DrawSegment(c, q, ctr);
        DrawSegment(c, q, b + p - 2.0 * hc * s);
        SwingArc(c, ctr, r, q, m + p, false);
        break;
    }
    case 8: {
        const double r = f.l / 4.0 - f.d;
        const double hs = 1.0 + SIN75 * r / f.d, hc = 1.0 + COS75 * r / f.d;
        const Vec cb = b + p - s, qb = b + hs * p - hc * s;
        const Vec ca = a + p + s, qa = a + hs * p + hc * s;
        DrawSegment(c, qb, cb);
        DrawSegment(c, qb, b + p - 2.0 * hc * s);
        DrawSegment(c, qa, ca);
        DrawSegment(c, qa, a + p + 2.0 * hc * s);
        SwingArc(c, cb, r, qb, m + p, false);
        SwingArc(c, ca, r, qa, m + p, false);
        break;
    }
    case 9: {
        const Vec end = m - TWO_THIRDS * s;
        DrawSegment(c, m + TWO_THIRDS * s, end);
        // Three waves of amplitude 0.8d from the A end to the middle.
        constexpr double WAVE[12] = {0, 1, 0, -1, 0, 1, 0, -1, 0, 1, 0, -1};
        const Vec sigma = ((a + s) - end) / 12.0;
        std::vector<Point> points;
        for (int k = 0; k < 12; ++k)
            points.push_back(At(a + s - double(k) * sigma + (0.8 * WAVE[k]) * p));
        points.push_back(At(end));
        c.Polyline(points);
        break;
    }
    case 10: {
        const Vec hi = (25.0 / 6.0) * p, lo = (23.0 / 6.0) * p;
        DrawSegment(c, a + s + hi, m + TWO_THIRDS * s + hi);
        DrawSegment(c, m - TWO_THIRDS * s + lo, b - s + lo);
        break;
    }
    case 11: {
        const Vec hi = (25.0 / 6.0) * p, lo = (23.0 / 6.0) * p;
        DrawSegment(c, a + s + hi, am + TWO_THIRDS * s + hi);
        DrawSegment(c, bm - TWO_THIRDS * s + hi, b - s + hi);
        DrawSegment(c, am - TWO_THIRDS * s + lo, bm + TWO_THIRDS * s + lo);
        break;
    }
    default:
        break;
    }
}

// The ticks across the opening: a window (窓) gets short ones, a door or a full opening long ones; some kinds mark
// only doors.
void Ticks(Canvas& c, const KabeRec& r, const KabeFrame& f, int ishou) {
    const bool window = r.shurui == KABE_MADO;
    const double k = window ? 1.0 : 2.0;
    const Vec m = f.m, bay = 4.0 * f.p;
    switch (ishou) {
    case 1:
        Tick(c, f, m, k);
        break;
    case 2:
        if (!window) {
            const Point a = AtUnshifted(f.a);
            Tick(c, f, 0.5 * (Vec{double(a.x), double(a.y)} + m), 2.0);
        }
        break;
    case 3:
        Tick(c, f, m, k);
        Tick(c, f, 0.5 * (m + f.o1), k);
        Tick(c, f, 0.5 * (m + f.o2), k);
        break;
    case 4:
        Tick(c, f, f.a - (f.a - f.b) / 3.0, k);
        Tick(c, f, f.b - (f.b - f.a) / 3.0, k);
        break;
    case 10:
    case 11:
        Tick(c, f, m + bay, k);
        if (window) // the inner face under the bay closes the wall on the other side
            DrawSegment(c, f.e1 + f.w - f.p, f.e2 - f.w - f.p);
        if (ishou == 11) {
            Tick(c, f, 0.5 * (m + f.o1) + bay, k);
            Tick(c, f, 0.5 * (m + f.o2) + bay, k);
        }
        break;
    default: // 5..9
        if (!window)
            Tick(c, f, m, 2.0);
        break;
    }
}

} // namespace

void DrawKabeFitting(Canvas& c, const KabeRec& r, int ishou, const KabeFrame& f, Colour outline, Colour fitting) {
    if (ishou < 0 || ishou >= ISHOU_KINDS)
        return;
    if (ishou == 0) {
        SimpleFitting(c, r, f, outline, fitting);
        return;
    }
    SetColour(c, outline);
    if (ishou >= 10) {
        BayOutline(c, f);
    } else {
        FullOutline(c, f);
        if (ishou == 2) {
            DrawSegment(c, f.a + f.step + 0.4 * f.p, f.m + TWO_THIRDS * f.step + 0.4 * f.p);
            DrawSegment(c, f.m - f.step, f.b - f.step);
        }
    }
    SetColour(c, fitting);
    Leaves(c, f, ishou);
    Ticks(c, r, f, ishou);
}
