// Text drawing.
#include "plan/DrawMoji.h"

#include <cmath>
#include <string_view>

#include "plan/NodePixel.h"
#include "platform/Number.h"
#include "platform/Palette.h"
#include "platform/Text.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

// Where the text would be on its box, so that the user can find and delete it: dotted, and a circle where both
// points are one.
void PositionFrame(Canvas& c, Point p1, Point p2, int r) {
    // Both diagonals cross at the box's centre, which is the anchor DrawMoji writes the text from.
    c.SetPen(Pen{PALETTE[PAL_RUBBER_FRAME], 1, PenStyle::Dot, PenMode::Copy});
    c.Polyline({{p1.x, p1.y}, {p1.x, p2.y}, {p2.x, p2.y}, {p2.x, p1.y}, {p1.x, p1.y}});
    c.Line(p1.x, p1.y, p2.x, p2.y);
    c.Line(p1.x, p2.y, p2.x, p1.y);
    // When both grid points are one node the box shrinks to a point, so an arc of radius r marks
    // it instead.
    if (p1 == p2)
        c.Arc(p1.x - r, p1.y - r, p1.x + r, p1.y + r, p1.x - r, p1.y - r, p1.x - r, p1.y - r);
}

// The arrow points north: d degrees counter-clockwise from the top of the sheet, in a circle of one metre.
void OrientationMark(Canvas& c, Point centre, std::u16string_view digits, double ppm) {
    // The digits after the marker are read as whole degrees.
    const int d = static_cast<int>(ParseTypedInt(ToUtf8(digits)));
    const double half = ppm / 2;
    double s[3], co[3];
    // Three points on the circle: the tip at d and two back corners 160° either side of it, which
    // make a narrow triangle.
    const int angles[3] = {d, d - 160, d + 160};
    for (int k = 0; k < 3; ++k) {
        const double phi = angles[k] / 180.0 * M_PI;
        s[k] = std::sin(phi) * half;
        co[k] = std::cos(phi) * half;
    }
    const double cx = centre.x, cy = centre.y;
    c.SetPen(Pen{BLACK, 2, PenStyle::Solid, PenMode::Copy});
    c.Ellipse(TruncPx(cx - half), TruncPx(cy - half), TruncPx(cx + half), TruncPx(cy + half));
    // y is subtracted because screen y grows downward, and x is subtracted so that a positive d
    // turns the tip to the left. For example, d = 0 points straight up and d = 90 points left.
    auto tip = [&](int k) { return Point{TruncPx(cx - s[k]), TruncPx(cy - co[k])}; };
    c.Polyline({tip(0), tip(1), tip(2), tip(0)});
    const int w = c.TextWidth(u"北") / 2;
    // The character is centred 1.4 radii out along the tip's direction, raised 6 px.
    c.TextOut(TruncPx(cx - w - 1.4 * s[0]), TruncPx(cy - 6 - 1.4 * co[0]), u"北");
}

} // namespace

void DrawMoji(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    // A quarter metre, the circle radius for a text whose two points coincide.
    const int r = TruncPx(e.pixPerMetre / 4);
    for (const MojiRec& rec : FloorRecords(doc.model.moji, doc.model.mojiCount, plan, e)) {
        if (!SegmentOnGrid(rec))
            continue;
        const Point p1 = NodePx(doc.model, e.pixPerMetre, rec.x1, rec.y1);
        const Point p2 = NodePx(doc.model, e.pixPerMetre, rec.x2, rec.y2);
        const Point centre{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
        if (e.inputMode == MODE_MOJI)
            PositionFrame(c, p1, p2, r);
        const std::u16string_view text = TextView(rec.name);
        // A leading '*' makes an orientation mark and a leading '@' makes vertical text; in both
        // cases the marker itself is not drawn.
        const bool mark = !text.empty() && text[0] == u'*', vertical = !text.empty() && text[0] == u'@';
        c.SetFont(vertical ? PlanLabelFont(-900, true) : PlanLabelFont());
        c.SetBrush(Brush{PALETTE[PAL_BACKGROUND], BrushStyle::Clear});
        if (mark) {
            OrientationMark(c, centre, text.substr(1), e.pixPerMetre);
        } else if (vertical) {
            const std::u16string_view down = text.substr(1);
            // Vertical text starts 7 px right of the centre and is centred along its own length.
            c.TextOut(centre.x + 7, centre.y - c.TextWidth(down) / 2, down);
        } else {
            c.TextOut(centre.x - c.TextWidth(text) / 2, centre.y - 5, text);
        }
    }
}
