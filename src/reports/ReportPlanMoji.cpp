// Texts, orientation marks and free lines of the report plan.
#include "reports/ReportPlanMoji.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "editor/KabeFrame.h"
#include "model/Document.h"
#include "platform/Text.h"
#include "reports/ReportPlan.h"

namespace {

// The two grid points of a record, mapped and cut to device units; false when one lies off the grid.
template <class Rec> bool Ends(const ReportPlan& p, const Rec& r, Point& a, Point& b) {
    double x1, y1, x2, y2;
    if (!MapGridPoint(p, r.x1, r.y1, x1, y1) || !MapGridPoint(p, r.x2, r.y2, x2, y2))
        return false;
    // Neither a nor b is written unless both points map, and each coordinate is cut on its own
    // after mapping.
    a = {TruncPx(x1), TruncPx(y1)};
    b = {TruncPx(x2), TruncPx(y2)};
    return true;
}

// The space and the five control characters from tab to carriage return: the blanks
// OrientationAngle skips before the sign.
bool Blank(char16_t ch) {
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

// A circle of radius r around at, a triangle inside it pointing at the angle read from angleText,
// and the north character placed beyond the tip.
void OrientationMark(Canvas& c, ReportPlan& p, Point at, std::u16string_view angleText) {
    const double theta = OrientationAngle(angleText) * std::numbers::pi / 180.0;
    const double r = p.fit.k / 2.0; // half a metre at plan scale
    c.SetPen(Pen{BLACK, 2, PenStyle::Solid, PenMode::Copy});
    c.Ellipse(TruncPx(at.x - r), TruncPx(at.y - r), TruncPx(at.x + r), TruncPx(at.y + r));
    // θ = 0 points to the top of the sheet, a positive angle turns counter-clockwise.
    auto onCircle = [&](double a) { return Point{TruncPx(at.x - r * std::sin(a)), TruncPx(at.y - r * std::cos(a))}; };
    // The two base corners sit 160° either side of the tip, so the triangle is a narrow arrowhead.
    // At θ = 0 the tip is at (at.x, at.y − r) and the corners are at about (at.x ∓ 0.34r, at.y +
    // 0.94r), near the bottom of the circle.
    const double turn = 160.0 * std::numbers::pi / 180.0;
    const Point tip = onCircle(theta), left = onCircle(theta - turn), right = onCircle(theta + turn);
    c.Line(tip.x, tip.y, left.x, left.y);
    c.Line(left.x, left.y, right.x, right.y);
    c.Line(right.x, right.y, tip.x, tip.y);
    SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * p.fit.pu, 1.5 * p.fit.pu, 0);
    const std::u16string_view north = u"北";
    // The character is placed 1.4 r out along the tip's direction, so it clears the circle. It is
    // centred on x by half its width (integer division) and lifted 1.5 pu, half its 3 pu height.
    c.TextOut(TruncPx(at.x - c.TextWidth(north) / 2 - 1.4 * r * std::sin(theta)),
              TruncPx(at.y - 1.5 * p.fit.pu - 1.4 * r * std::cos(theta)), north);
}

// Only the four broken kinds get a dash pattern; the remaining kinds, and any value not listed,
// draw solid.
PenStyle SenStyle(int shurui) {
    switch (shurui) {
    case SEN_TENSEN:
        return PenStyle::Dot;
    case SEN_KUSARISEN:
        return PenStyle::Dash;
    case SEN_ITTEN_KUSARISEN:
        return PenStyle::DashDot;
    case SEN_NITEN_KUSARISEN:
        return PenStyle::DashDotDot;
    default: // 細線, 太線, 中線
        return PenStyle::Solid;
    }
}

// Thick and medium lines scale with the plan: at k = 120 units per metre they are 4 and 3 units
// wide, while every other kind stays 1 unit.
int SenWidth(int shurui, double k) {
    if (shurui == SEN_FUTOSEN)
        return TruncPx(k / 30.0);
    if (shurui == SEN_NAKASEN)
        return TruncPx(k / 40.0);
    return 1;
}

} // namespace

// Read in the manner of atoi: leading blanks, one optional sign, then digits up to the first
// non-digit. Text with no digits gives 0, and "  -45deg" gives −45.
int OrientationAngle(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && Blank(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i] - u'0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// The brush is set clear once before the loop, so texts print without a background and an
// orientation circle stays unfilled.
void DrawReportMoji(Canvas& c, ReportPlan& p) {
    const Model& m = p.doc.model;
    const double pu = p.fit.pu;
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Clear);
    // A stored count outside 0..MAX_MOJI is clamped, so the loop never runs past the array.
    const int count = std::clamp(m.mojiCount[p.plan][p.floor], 0, MAX_MOJI);
    for (int i = 0; i < count; ++i) {
        const MojiRec& r = m.moji[p.plan][p.floor][i];
        Point a, b;
        if (!Ends(p, r, a, b))
            continue;
        const Point at{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const std::u16string_view name = TextView(r.name);
        // The first character chooses the drawing: '*' draws an orientation mark from the rest of
        // the name, '@' draws the rest as vertical text, and any other name is printed whole and
        // horizontal.
        if (!name.empty() && name[0] == u'*') {
            OrientationMark(c, p, at, name.substr(1));
        } else if (!name.empty() && name[0] == u'@') {
            SetPlanFont(c, p, ReportFace::FONT_GOTHIC_TATE, 3.0 * pu, 1.5 * pu, -900);
            const std::u16string_view text = name.substr(1);
            // The column starts 1.5 pu right of the midpoint and is moved up by half its width, so
            // it is centred on the midpoint along y.
            c.TextOut(TruncPx(at.x + 1.5 * pu), at.y - c.TextWidth(text) / 2, text);
        } else {
            SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * pu, 1.5 * pu, 0);
            // Centred on x, with the top lifted by half of the 3 pu height so the line is centred
            // on the midpoint.
            c.TextOut(at.x - c.TextWidth(name) / 2, TruncPx(at.y - 1.5 * pu), name);
        }
    }
}

// Each free line is drawn between its two mapped grid points with its own pen; records off the
// grid are skipped.
void DrawReportSen(Canvas& c, ReportPlan& p) {
    const Model& m = p.doc.model;
    const double k = p.fit.k;
    const int count = std::clamp(m.senCount[p.plan][p.floor], 0, MAX_SEN);
    for (int i = 0; i < count; ++i) {
        const SenRec& r = m.sen[p.plan][p.floor][i];
        Point a, b;
        if (!Ends(p, r, a, b))
            continue;
        // The colour as stored: the file keeps it in the canvas's own form.
        c.SetPen(Pen{static_cast<Colour>(r.color), SenWidth(r.shurui, k), SenStyle(r.shurui), PenMode::Copy});
        // Each end is shifted by its own offset in metres scaled by k: with k = 100 and ox1 = 0.25
        // the first end moves 25 units right.
        c.Line(TruncPx(a.x + r.ox1 * k), TruncPx(a.y + r.oy1 * k), TruncPx(b.x + r.ox2 * k), TruncPx(b.y + r.oy2 * k));
    }
}
