// Foundation drawing.
#include "plan/DrawKiso.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "plan/NodePixel.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

constexpr std::u16string_view KISO_KIND_NAME[3] = {u"基礎Ⅰ", u"基礎Ⅱ", u"基礎Ⅲ"};

void DrawOneKiso(Canvas& c, const Document& doc, const KisoRec& r, int kind) {
    const EditorState& e = doc.editor;
    const Point p1 = NodePx(doc.model, e.pixPerMetre, r.x1, r.y1);
    const Point p2 = NodePx(doc.model, e.pixPerMetre, r.x2, r.y2);
    const double h = e.pixPerMetre / 9;
    const int dx = p2.x - p1.x, dy = p2.y - p1.y;
    double A, B, angle;
    if (dy == 0) { // also for a segment of no length
        B = 0, A = h, angle = 0;
    } else if (dx == 0) {
        B = h, A = 0, angle = -1.570796327;
    } else {
        angle = std::atan(static_cast<double>(dy) / dx);
        B = -std::sin(angle) * h, A = std::cos(angle) * h;
    }
    // (a, −b) runs along the segment from P1 to P2 with length h; (b, a) is perpendicular to it.
    const double a = p1.x > p2.x ? -A : A;
    double b = p1.y < p2.y ? -B : B;
    const bool falling = (p1.x < p2.x && p1.y < p2.y) || (p1.x > p2.x && p1.y > p2.y);
    if (falling)
        b = -b;

    const Colour grey = PALETTE[PAL_KISO + kind];
    c.SetPen(Pen{grey, 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrush(Brush{grey, BrushStyle::Solid});
    auto at = [](Point p, double x, double y) { return Point{TruncPx(p.x + x + 1), TruncPx(p.y + y + 1)}; };
    c.Polygon({at(p2, 2 * (a + b), 2 * (a - b)), at(p1, 2 * (b - a), 2 * (a + b)), at(p1, 2 * (-a - b), 2 * (b - a)),
               at(p2, 2 * (a - b), 2 * (-a - b))});

    if (e.inputMode != MODE_KISO)
        return;
    c.SetFont(PlanLabelFont(TruncPx(-angle * 180 / 3.141592654 * 10)));
    c.SetBrush(Brush{PALETTE[PAL_BACKGROUND], BrushStyle::Clear});
    const std::u16string_view name = KISO_KIND_NAME[kind];
    // The label lies 2.5h off the middle of the segment, below a horizontal band and beside a vertical one.
    const double bl = falling ? -std::fabs(B) : std::fabs(B), al = std::fabs(A);
    const int mx = TruncPx((p1.x + p2.x) / 2 + 2.5 * bl), my = TruncPx((p1.y + p2.y) / 2 + 2.5 * al);
    const int t = c.TextWidth(name) / 2;
    c.TextOut(mx - TruncPx(t * al / h), my - TruncPx(-t * bl / h), name);
}

} // namespace

void DrawKiso(Canvas& c, const Document& doc, int plan) {
    const auto rows = FloorRecords(doc.model.kiso, doc.model.kisoCount, plan, doc.editor);
    for (int kind = KISO_3; kind >= KISO_1; --kind)
        for (const KisoRec& r : rows)
            if (r.shurui == kind && SegmentOnGrid(r))
                DrawOneKiso(c, doc, r, kind);
}
