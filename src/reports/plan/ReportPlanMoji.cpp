// Texts, orientation marks and free lines of the report plan.
#include "reports/plan/ReportPlanMoji.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "plan/KabeFrame.h"
#include "model/ModelIndex.h"
#include "platform/Text.h"
#include "reports/plan/ReportPlan.h"
#include "state/Document.h"

namespace {

// The two grid points of a record, mapped and cut to device units; false when one lies off the grid.
template <class Rec> bool Ends(const ReportPlan& p, const Rec& r, Point& a, Point& b) {
    // Both ends are mapped before either is cut, so a record with one end off the grid returns
    // false and leaves a and b as they were.
    double x1, y1, x2, y2;
    if (!MapGridPoint(p, r.x1, r.y1, x1, y1) || !MapGridPoint(p, r.x2, r.y2, x2, y2))
        return false;
    a = {TruncPx(x1), TruncPx(y1)};
    b = {TruncPx(x2), TruncPx(y2)};
    return true;
}

// Calls visit(anchor, name) for every text of the storey whose points lie on the grid, the anchor halfway between
// them cut to device units.
template <class Visit> void ForEachText(const ReportPlan& p, Visit visit) {
    const Model& m = p.doc.model;
    // The stored count is clamped to 0..MAX_MOJI, so a negative count visits nothing and a larger
    // one stops at MAX_MOJI records.
    const int count = std::clamp(m.mojiCount[p.plan][p.floor], 0, MAX_MOJI);
    for (int i = 0; i < count; ++i) {
        const MojiRec& r = m.moji[p.plan][p.floor][i];
        Point a, b;
        // The anchor is the integer midpoint of the cut ends: ends at x 3 and 8 give 5.
        if (Ends(p, r, a, b))
            visit(Point{(a.x + b.x) / 2, (a.y + b.y) / 2}, TextView(r.name));
    }
}

// Space plus tab through carriage return (U+0009..U+000D), the characters skipped before an
// angle's sign.
bool Blank(char16_t ch) {
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

// The north arrow's circle is 1 m across; "北" stands beyond its tip, 0.7 m from the centre.
constexpr double MARK_RADIUS_M = 0.5;
// A factor of the circle's radius, not metres: 1.4 × 0.5 m gives the 0.7 m named above.
constexpr double NORTH_AT = 1.4;

// Reads the text after the marker as whole degrees and turns them into radians, so "90" gives π/2
// and text without digits gives 0.
double MarkAngle(std::u16string_view angleText) {
    return OrientationAngle(angleText) * std::numbers::pi / 180.0;
}

// What a text of the storey draws: a north mark, a text written downward or an upright text.
enum class MojiKind { Mark, Vertical, Upright };

// Only the first character decides: "*" makes a north mark and "@" a downward text, and the
// callers drop that character in both cases; an empty name is upright.
MojiKind KindOf(std::u16string_view name) {
    if (!name.empty() && name[0] == u'*')
        return MojiKind::Mark;
    if (!name.empty() && name[0] == u'@')
        return MojiKind::Vertical;
    return MojiKind::Upright;
}

// The font of the texts and of "北": 3 × 1.5 pu, upright or written downward.
Font MojiFont(const ReportPlanFit& f, bool vertical) {
    Font font;
    // The cells scale with pu, not with k, so texts keep their size on the sheet: with pu 4 they
    // are 12 high and 6 wide.
    font.height = TruncPx(3.0 * f.pu);
    font.width = TruncPx(1.5 * f.pu);
    font.vertical = vertical;
    font.escapement = vertical ? -900 : 0;
    return font;
}

int HalfWidth(const Font& f, std::u16string_view text) {
    // Half the text's width from its cell count, cut by integer division: 5 cells of width 6 give
    // 15.
    return TextCells(text) * f.width / 2;
}

// Where the text's first cell goes, about the anchor at: centred on it.
Point UprightAt(const ReportPlanFit& f, Point at, std::u16string_view text) {
    // Centred along x on the anchor and raised by 1.5 pu, half the 3 pu cell height.
    return {at.x - HalfWidth(MojiFont(f, false), text), TruncPx(at.y - 1.5 * f.pu)};
}
Point VerticalAt(const ReportPlanFit& f, Point at, std::u16string_view text) {
    // A downward text swaps the roles: its column stands 1.5 pu right of the anchor and is centred
    // along y.
    return {TruncPx(at.x + 1.5 * f.pu), at.y - HalfWidth(MojiFont(f, true), text)};
}
Point NorthAt(const ReportPlanFit& f, Point at, double theta) {
    // The text's centre sits 1.4 r from the mark's centre along θ, then moves back half its width
    // and up 1.5 pu to its first cell; with θ = 0 it stands 1.4 r straight above the centre.
    const double r = MARK_RADIUS_M * f.k;
    return {TruncPx(at.x - HalfWidth(MojiFont(f, false), u"北") - NORTH_AT * r * std::sin(theta)),
            TruncPx(at.y - 1.5 * f.pu - NORTH_AT * r * std::cos(theta))};
}

void OrientationMark(Canvas& c, ReportPlan& p, Point at, std::u16string_view angleText) {
    const double theta = MarkAngle(angleText);
    const double r = MARK_RADIUS_M * p.fit.k;
    c.SetPen(Pen{BLACK, 2, PenStyle::Solid, PenMode::Copy});
    c.Ellipse(TruncPx(at.x - r), TruncPx(at.y - r), TruncPx(at.x + r), TruncPx(at.y + r));
    // θ = 0 points to the top of the sheet, a positive angle turns counter-clockwise.
    auto onCircle = [&](double a) { return Point{TruncPx(at.x - r * std::sin(a)), TruncPx(at.y - r * std::cos(a))}; };
    // Each base corner lies 160° round the circle from the tip, one on each side, which gives a
    // narrow triangle pointing along θ.
    const double turn = 160.0 * std::numbers::pi / 180.0;
    const Point tip = onCircle(theta), left = onCircle(theta - turn), right = onCircle(theta + turn);
    c.Line(tip.x, tip.y, left.x, left.y);
    c.Line(left.x, left.y, right.x, right.y);
    c.Line(right.x, right.y, tip.x, tip.y);
    // The font is set again here because the text drawn before the mark may have left the downward
    // face selected.
    SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * p.fit.pu, 1.5 * p.fit.pu, 0);
    const Point north = NorthAt(p.fit, at, theta);
    c.TextOut(north.x, north.y, u"北");
}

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

// Thick and medium lines widen with the scale k: with k 120 they get 4 and 3 units; every other
// kind is 1 unit.
int SenWidth(int shurui, double k) {
    if (shurui == SEN_FUTOSEN)
        return TruncPx(k / 30.0);
    if (shurui == SEN_NAKASEN)
        return TruncPx(k / 40.0);
    return 1;
}

} // namespace

// Reads like atoi: leading blanks, one optional sign, then digits up to the first other character;
// text without digits gives 0.
int OrientationAngle(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && Blank(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    long long value = 0;
    // The magnitude stops growing at INT_MAX + 1, so a long digit string cannot overflow, and
    // "-2147483648" still reaches INT_MIN while a positive value is clamped to INT_MAX.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i] - u'0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

void DrawReportMoji(Canvas& c, ReportPlan& p) {
    const double pu = p.fit.pu;
    c.SetBrushColour(WHITE);
    // A clear brush leaves the mark's circle unfilled.
    c.SetBrushStyle(BrushStyle::Clear);
    ForEachText(p, [&](Point at, std::u16string_view name) {
        switch (KindOf(name)) {
        case MojiKind::Mark:
            OrientationMark(c, p, at, name.substr(1));
            break;
        case MojiKind::Vertical: {
            // Each kind sets its own face, height and escapement before drawing, since the kinds
            // alternate in record order.
            SetPlanFont(c, p, ReportFace::FONT_GOTHIC_TATE, 3.0 * pu, 1.5 * pu, -900);
            const Point origin = VerticalAt(p.fit, at, name.substr(1));
            c.TextOut(origin.x, origin.y, name.substr(1));
            break;
        }
        case MojiKind::Upright: {
            SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * pu, 1.5 * pu, 0);
            // An upright name is drawn whole: only the two marker characters are stripped.
            const Point origin = UprightAt(p.fit, at, name);
            c.TextOut(origin.x, origin.y, name);
            break;
        }
        }
    });
}

void DrawReportSen(Canvas& c, ReportPlan& p) {
    const Model& m = p.doc.model;
    const double k = p.fit.k;
    // Clamped like the text count, so a count out of range reads at most MAX_SEN records.
    const int count = std::clamp(m.senCount[p.plan][p.floor], 0, MAX_SEN);
    for (int i = 0; i < count; ++i) {
        const SenRec& r = m.sen[p.plan][p.floor][i];
        Point a, b;
        if (!Ends(p, r, a, b))
            continue;
        // The colour as stored: the file keeps it in the canvas's own form.
        c.SetPen(Pen{static_cast<Colour>(r.color), SenWidth(r.shurui, k), SenStyle(r.shurui), PenMode::Copy});
        // The offsets ox and oy are scaled by k and added to the already cut ends, then cut again.
        c.Line(TruncPx(a.x + r.ox1 * k), TruncPx(a.y + r.oy1 * k), TruncPx(b.x + r.ox2 * k), TruncPx(b.y + r.oy2 * k));
    }
}

namespace {

int TextCount(const Model& m, int plan, int floor) {
    return std::clamp(m.mojiCount[plan][floor], 0, MAX_MOJI);
}

} // namespace

// Uses the same origin functions as DrawReportMoji, so the blocked cells match the drawn ones;
// DrawReportKabeLabels calls this only in PLAN_MODE_KEISAN1.
void BlockMoji(ReportPlan& p) {
    ForEachText(p, [&](Point at, std::u16string_view name) {
        switch (KindOf(name)) {
        case MojiKind::Mark: {
            // The circle's box is one unit wider on each side than its radius, for the 2-unit pen.
            const double theta = MarkAngle(name.substr(1)), radius = MARK_RADIUS_M * p.fit.k + 1.0;
            p.labels.Block(UprightBox(at.x - radius, at.y - radius, at.x + radius, at.y + radius));
            p.labels.Block(TextCellBox(MojiFont(p.fit, false), NorthAt(p.fit, at, theta), u"北"));
            break;
        }
        case MojiKind::Vertical:
            p.labels.Block(TextCellBox(MojiFont(p.fit, true), VerticalAt(p.fit, at, name.substr(1)), name.substr(1)));
            break;
        case MojiKind::Upright:
            p.labels.Block(TextCellBox(MojiFont(p.fit, false), UprightAt(p.fit, at, name), name));
            break;
        }
    });
}

// Each entry gives a box in model coordinates and device-unit offsets about it, one unit wider on
// each side than the cells, since texts keep their size while the plan scales.
void AddMojiReach(const Document& doc, int plan, const ReportPlanFit& fit, std::vector<PlanReach>& reach) {
    const Model& m = doc.model;
    // Texts keep their size whatever the scale: their reach about the anchor, read at the node (0, 0).
    auto about = [&](double x, double y, const TurnedBox& box) {
        const BoxBounds b = BoundsOf(box);
        reach.push_back({x, y, x, y, b.left - 1.0, b.top - 1.0, b.right + 1.0, b.bottom + 1.0});
    };
    for (int floor = 0; floor < MAX_FLOORS; ++floor) {
        for (int i = 0; i < TextCount(m, plan, floor); ++i) {
            const MojiRec& r = m.moji[plan][floor][i];
            if (!OnGrid(r.x1) || !OnGrid(r.y1) || !OnGrid(r.x2) || !OnGrid(r.y2))
                continue;
            const double x = (GridX(m, r.x1) + GridX(m, r.x2)) / 2.0, y = (GridY(m, r.y1) + GridY(m, r.y2)) / 2.0;
            const std::u16string_view name = TextView(r.name);
            switch (KindOf(name)) {
            case MojiKind::Mark: {
                // The circle and the arrow scale with the plan; "北" stands 0.7 m out, its cells about that point.
                const double theta = MarkAngle(name.substr(1)), out = NORTH_AT * MARK_RADIUS_M;
                // The circle and the arrow scale with the plan, so their box is in metres, with 2
                // units for the pen.
                reach.push_back(
                    {x - MARK_RADIUS_M, y - MARK_RADIUS_M, x + MARK_RADIUS_M, y + MARK_RADIUS_M, -2.0, -2.0, 2.0, 2.0});
                const Font font = MojiFont(fit, false);
                const int half = HalfWidth(font, u"北");
                // The "北" point is placed in metres along θ; its box about that point is in device
                // units, centred across and starting 1.5 pu above.
                about(x - out * std::sin(theta), y - out * std::cos(theta),
                      UprightBox(-half, -1.5 * fit.pu, half, -1.5 * fit.pu + font.height));
                break;
            }
            case MojiKind::Vertical:
                // Laying the text out about the origin (0, 0) gives its cells as offsets from the
                // anchor.
                about(x, y, TextCellBox(MojiFont(fit, true), VerticalAt(fit, {0, 0}, name.substr(1)), name.substr(1)));
                break;
            case MojiKind::Upright:
                about(x, y, TextCellBox(MojiFont(fit, false), UprightAt(fit, {0, 0}, name), name));
                break;
            }
        }
        for (int i = 0; i < std::clamp(m.senCount[plan][floor], 0, MAX_SEN); ++i) {
            const SenRec& r = m.sen[plan][floor][i];
            if (!OnGrid(r.x1) || !OnGrid(r.y1) || !OnGrid(r.x2) || !OnGrid(r.y2))
                continue;
            const double xa = GridX(m, r.x1) + r.ox1, ya = GridY(m, r.y1) + r.oy1;
            const double xb = GridX(m, r.x2) + r.ox2, yb = GridY(m, r.y2) + r.oy2;
            // The line's ends with their offsets, both in metres, padded by half its pen width
            // plus one unit.
            const double half = SenWidth(r.shurui, fit.k) / 2.0 + 1.0;
            reach.push_back(
                {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb), -half, -half, half, half});
        }
    }
}
