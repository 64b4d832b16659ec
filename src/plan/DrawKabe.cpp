// Wall drawing.
#include "plan/DrawKabe.h"

#include "plan/BraceRow.h"
#include "plan/KabeFitting.h"
#include "plan/KabeFrame.h"
#include "plan/KabeLabel.h"
#include "platform/Canvas.h"
#include "platform/Number.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/Kinds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Row count handed to PaletteEntry by KabeBodyColour, whose row is rekka + 3 × marks: rekka 2 with
// five marks gives row 17, the last of the 18.
constexpr int BODY_ROWS = 18;  // rekka 0..2 × retrofit marks 0..5
constexpr int BRACE_ROWS = 11; // brace colours 0..10
// DrawKabeFace reads menzaiYouso only below this row; a row at or above it still gets a pen, with
// strength 0 and the outer offset.
constexpr int FACE_ROWS = 45;  // face rows 0..44; rows 0 and 1 draw nothing

// Caution bits of a changed wall that each add a retrofit mark to the body colour.
constexpr int CHUUI_BITS[] = {1, 2, 4, 8};

// Every line and polygon here is drawn in copy mode; only the side bands use a masking pen of
// their own.
void Solid(Canvas& c, Colour colour, int width) {
    c.SetPen(Pen{colour, width, PenStyle::Solid, PenMode::Copy});
}

// Converts the frame's metre vectors to pixels, with At or AtUnshifted, and fills the polygon with
// whatever pen and brush were set last.
void Fill(Canvas& c, const std::vector<Vec>& points, bool shifted = true) {
    std::vector<Point> px;
    for (Vec v : points)
        px.push_back(shifted ? At(v) : AtUnshifted(v));
    c.Polygon(px);
}

} // namespace

// Vectors of the frame: e1 and e2 are the wall's ends, m its middle, w a step along it and n a
// step across it. h1 and h2 are the points halfway between each end and the middle, so every mark
// stays within 0.75 w and 0.75 n of these points.
void DrawKabeBraces(Canvas& c, const KabeRec& r, const KabeFrame& f) {
    if (r.suji < 2 || r.suji > 10)
        return;
    const Colour colour = BraceColour(r.suji, r.tanbu);
    Solid(c, colour, 1);
    c.SetBrush(Brush{colour, BrushStyle::Solid});
    const Vec w = f.w, n = f.n, m = f.m;
    const Vec h1 = 0.5 * (f.e1 + m), h2 = 0.5 * (f.e2 + m);
    // Positions 2..8 draw arrows. With tasuki 1, two triangles point from both quarter points to
    // the middle; otherwise one triangle has its base near h2 and its apex just short of h1.
    if (r.suji >= 2 && r.suji <= 8) {
        if (r.tasuki == 1) {
            Fill(c, {h1 + 0.75 * w - 0.75 * n, m, h1 + 0.75 * w + 0.75 * n});
            Fill(c, {h2 - 0.75 * w + 0.75 * n, m, h2 - 0.75 * w - 0.75 * n});
        } else {
            Fill(c, {h2 + 0.75 * w - 0.75 * n, h1 - 0.75 * w, h2 + 0.75 * w + 0.75 * n});
        }
    } else if (r.suji == 9) {
        // The triangles' base points are drawn without the one-pixel shift.
        auto knee = [&](Vec end, Vec half, double sense) {
            const Vec s = sense * w;
            Fill(c, {end + 0.75 * s - 0.75 * n, end + 2.25 * s - 0.75 * n, end + 2.25 * s + 0.75 * n,
                     end + 0.75 * s + 0.75 * n});
            const Point b1 = AtUnshifted(half - 0.75 * n), b2 = AtUnshifted(half + 0.75 * n);
            c.Polygon({b1, At(end + 2.25 * s), b2});
        };
        knee(f.e1, h1, 1.0);
        knee(f.e2, h2, -1.0);
    } else if (r.suji == 10) {
        Fill(c, {h1 - 0.75 * w - 0.75 * n, f.e1 + 0.75 * w, h1 - 0.75 * w + 0.75 * n});
        Fill(c, {h2 + 0.75 * w - 0.75 * n, f.e2 - 0.75 * w, h2 + 0.75 * w + 0.75 * n});
    }
}

// tsuchi 2..5 takes the thin mud colour at width trunc(tsuchi × d / 5), and 6..9 the thick colour
// at trunc((tsuchi − 4) × d / 5). For example, tsuchi 7 with d = 10 gives width 6. Any other value
// returns before the pen is touched.
void DrawKabeMudWall(Canvas& c, const KabeRec& r, const KabeFrame& f, bool shifted) {
    if (r.tsuchi >= 2 && r.tsuchi <= 5)
        Solid(c, PALETTE[PAL_MUD_WALL], TruncPx(r.tsuchi * f.d / 5.0));
    else if (r.tsuchi >= 6 && r.tsuchi <= 9)
        Solid(c, PALETTE[PAL_MUD_WALL_THICK], TruncPx((r.tsuchi - 4) * f.d / 5.0));
    else
        return;
    // The line stops one step w short of each end.
    const Vec from = f.e1 + f.w, to = f.e2 - f.w;
    const Point p = shifted ? At(from) : AtUnshifted(from), q = shifted ? At(to) : AtUnshifted(to);
    c.Line(p.x, p.y, q.x, q.y);
}

// Rows 0 and 1 draw nothing. hyouji 2 puts the face at 0.7 of e from the axis, inside the body;
// any other value puts it at 1.3, outside it. side picks the half.
void DrawKabeFace(Canvas& c, const Model& m, int row, double side, const KabeFrame& f) {
    if (row < 2)
        return;
    const bool inRange = row < FACE_ROWS;
    const double tairyoku = inRange ? m.menzaiYouso[row].tairyoku : 0.0;
    const int hyouji = inRange ? m.menzaiYouso[row].hyouji : 0;
    Solid(c, PaletteEntry(PAL_FACE, row, FACE_ROWS), FaceWidth(tairyoku));
    const double k = hyouji == 2 ? 0.7 : 1.3;
    DrawSegment(c, f.e1 + (side * k) * f.e, f.e2 + (side * k) * f.e);
}

void DrawKabeBand(Canvas& c, const Document& doc, int plan, const KabeRec& r, const KabeKeisanRec& kc,
                  const KabeFrame& f, int ishou) {
    const EditorState& e = doc.editor;
    const Colour body = KabeBodyColour(r, kc, e, plan);
    Solid(c, body, 2);
    c.SetBrush(Brush{body, BrushStyle::Solid});
    Fill(c, {f.e1 + f.w + f.n, f.e2 - f.w + f.n, f.e2 - f.w - f.n, f.e1 + f.w - f.n});

    const int interior = kc.kabeClass >= KABE_CLASS_NAIHEKI ? 1 : 0;
    const bool known = r.shurui >= 0 && r.shurui < 4 && (r.tairyokunashi == 0 || r.tairyokunashi == 1);
    const Colour outline =
        known ? PALETTE[PAL_KABE_OUTLINE + r.shurui + 4 * interior + 8 * r.tairyokunashi] : PALETTE_NEUTRAL;
    Solid(c, outline, 1);
    DrawKabeFitting(c, r, ishou, f, outline, PaletteEntry(PAL_KABE_FITTING, kc.kabeClass, 16));
}

namespace {

// The order sets what lies on top: body first, then mud wall, braces, both faces, and the labels
// last. The results used are those of case KABE_CASE_BOTH.
void DrawOneKabe(Canvas& c, const Document& doc, int plan, int i) {
    const EditorState& e = doc.editor;
    const KabeRec& r = doc.model.kabe[plan][e.curFloor][i];
    const KabeKeisanRec& kc = doc.strength.kabeKeisan[plan][e.curFloor][i][KABE_CASE_BOTH];
    const KabeFrame f = KabeFrameOf(doc.model, r, e.pixPerMetre);
    DrawKabeBand(c, doc, plan, r, kc, f, r.shurui == KABE_MUKAIKOU ? 0 : r.ishou);
    DrawKabeMudWall(c, r, f, true);
    DrawKabeBraces(c, r, f);
    DrawKabeFace(c, doc.model, r.menzai1, -1.0, f);
    DrawKabeFace(c, doc.model, r.menzai2, 1.0, f);
    DrawKabeLabels(c, doc, plan, i, f);
}

// The quarter method's side bands half a metre outside the used extent, cell by cell in the colour of the wall
// kind that covers the cell, with each side's covered ratio.
void DrawSideBands(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    const Model& m = doc.model;
    const StrengthResults& s = doc.strength;
    const double ppm = e.pixPerMetre;
    // Indices outside the grid read as 0 m rather than past the arrays.
    const auto X = [&](int i) { return i >= 0 && i < GRID_LINES ? m.toorishinX[i] : 0.0; };
    const auto Y = [&](int i) { return i >= 0 && i < GRID_LINES ? m.toorishinY[i] : 0.0; };
    const int* range = doc.grid.dataRange;
    const int xmin = range[0], xmax = range[1], ymin = range[2], ymax = range[3];
    const int p = plan, fl = e.curFloor;
    Pen pen{BLACK, 5, PenStyle::Solid, PenMode::Mask};
    // Cells outside EDGE_CELLS, and cells whose kind is −1, draw nothing, so gaps in a band show
    // where no wall covers it.
    auto cell = [&](int side, int i, int x1, int y1, int x2, int y2) {
        if (i < 0 || i >= EDGE_CELLS)
            return;
        const int kind = s.edgeKabeKind[side][p][fl][i];
        if (kind == -1)
            return;
        pen.colour = PaletteEntry(PAL_SIDE_BAND, kind, 4);
        c.SetPen(pen);
        c.Line(x1, y1, x2, y2);
    };
    // The bands lie half a metre beyond the outermost used lines: above Y(ymin), below Y(ymax),
    // left of X(xmin) and right of X(xmax).
    const int yTop = TruncPx((Y(ymin) - 0.5) * ppm), yBottom = TruncPx((Y(ymax) + 0.5) * ppm);
    const int xLeft = TruncPx((X(xmin) - 0.5) * ppm), xRight = TruncPx((X(xmax) + 0.5) * ppm);
    // Sides 0 and 1 are the top and bottom bands, one cell between each pair of neighbouring X
    // lines. Sides 2 and 3 are the left and right bands along the Y lines.
    for (int side = 0; side < 2; ++side)
        for (int i = xmin; i < xmax; ++i)
            cell(side, i, TruncPx(X(i) * ppm), side == 0 ? yTop : yBottom, TruncPx(X(i + 1) * ppm),
                 side == 0 ? yTop : yBottom);
    for (int side = 2; side < 4; ++side)
        for (int i = ymin; i < ymax; ++i)
            cell(side, i, side == 2 ? xLeft : xRight, TruncPx(Y(i) * ppm), side == 2 ? xLeft : xRight,
                 TruncPx(Y(i + 1) * ppm));

    Font font;
    font.face = FontFace::Gothic;
    font.height = 12;
    font.width = 6;
    c.SetBrush(Brush{PALETTE[PAL_SIDE_BAND_TEXT], BrushStyle::Solid});
    // Escapements are in tenths of a degree, so each side's ratio turns to run along its own band.
    const int escapement[4] = {1800, 0, 2700, 900};
    const Point anchor[4] = {{TruncPx(X(xmin) * ppm), yTop},
                             {TruncPx(X(xmax) * ppm), yBottom},
                             {xLeft, TruncPx(Y(ymax) * ppm)},
                             {xRight, TruncPx(Y(ymin) * ppm)}};
    for (int k = 0; k < 4; ++k) {
        const double length = s.edgeLength[k][p][fl], solid = s.edgeLengthSolid[k][p][fl];
        // A side with no length gets no text, which also keeps the division below away from zero.
        if (length == 0.0)
            continue;
        font.escapement = escapement[k];
        c.SetFont(font);
        // For example, 3.64 m covered of 7.28 m gives a ratio of 50 percent.
        const std::string text = FormatFixed(solid, 5, 2) + " / " + FormatFixed(length, 5, 2) + " = " +
                                 FormatFixed(solid / length * 100.0, 5, 2) + "%";
        // The text holds only ASCII, so widening it byte by byte keeps it intact.
        c.TextOut(anchor[k].x, anchor[k].y, std::u16string(text.begin(), text.end()));
    }
}

} // namespace

// The all-unknown check comes before the deterioration range, so such a wall gets its own colour
// whatever its rekka. Example: rekka 0, a retrofit flag with dispKaishu 1, and caution bits 1 and
// 4 on plan 1 with dispKaishuChuui 1 give three marks, so row 0 + 9 = 9.
Colour KabeBodyColour(const KabeRec& r, const KabeKeisanRec& c, const EditorState& e, int plan) {
    if (r.suji == 1 && r.tsuchi == 1 && r.menzai1 == 1 && r.menzai2 == 1)
        return PALETTE[PAL_ALL_UNKNOWN];
    if (r.rekka < REKKA_ARI || r.rekka > REKKA_NASHI)
        return PALETTE_NEUTRAL;
    int marks = 0;
    if (e.dispKaishu == 1 && c.kaishuFlag != 0)
        ++marks;
    // The caution bits count only on a retrofit plan.
    if (c.kaishuFlag != 0 && plan != 0 && e.dispKaishuChuui == 1)
        for (int bit : CHUUI_BITS)
            if (c.kaishuChuui & bit)
                ++marks;
    return PaletteEntry(PAL_KABE_BODY, r.rekka + 3 * marks, BODY_ROWS);
}

// A negative colour from the brace table means this position and fixing have no brace colour, so
// the neutral colour is used.
Colour BraceColour(int suji, int tanbu) {
    const int entry = BraceRowOf(suji, tanbu).colour;
    return entry < 0 ? PALETTE_NEUTRAL : PaletteEntry(PAL_BRACE, entry, BRACE_ROWS);
}

// The bounds are strict: a strength of exactly 5.0 gets width 2, and 3.0 gets width 1.
int FaceWidth(double tairyoku) {
    return tairyoku > 5.0 ? 3 : tairyoku > 3.0 ? 2 : 1;
}

// Side bands are drawn before any wall, so the walls cover them. A plan or floor out of range
// draws nothing, and the wall count is clamped before it indexes the arrays.
void DrawKabe(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    if (plan < 0 || plan >= PLAN_COUNT || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return;
    if (doc.overview.qeHou == 1)
        DrawSideBands(c, doc, plan);
    const int count = std::clamp(doc.model.kabeCount[plan][e.curFloor], 0, MAX_KABE);
    for (int i = 0; i < count; ++i)
        DrawOneKabe(c, doc, plan, i);
}
