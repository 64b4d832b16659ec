// Grid lines, circles, labels and dimension chains.
#include "plan/DrawToorishin.h"

#include "platform/Canvas.h"
#include "platform/Number.h"
#include "platform/Palette.h"
#include "platform/Text.h"
#include "state/Document.h"

#include <algorithm>
#include <string>

namespace {

// Truncates toward zero. Callers pass values that are already multiplied by pixPerMetre.
int Px(double metres) {
    return static_cast<int>(metres);
}

Font GridFont(int height, int escapement) {
    Font f;
    f.face = FontFace::Gothic;
    f.height = height;
    f.width = 6;
    f.escapement = escapement;
    return f;
}

std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// The axis letter followed by the number's digits. For example, 'X' and 12 give "X12".
std::u16string Label(char axis, int n) {
    std::u16string label(1, static_cast<char16_t>(axis));
    for (char digit : std::to_string(n))
        label += static_cast<char16_t>(digit);
    return label;
}

} // namespace

void DrawGridLines(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area) {
    const Model& m = doc.model;
    const double ppm = doc.editor.pixPerMetre;
    Pen pen{PALETTE[PAL_TOORISHIN], 1, PenStyle::Dot, PenMode::Copy};
    // The lines run across the whole sheet, but only their part in the area is drawn: a dotted line of 20,000
    // pixels costs far more than the few hundred that show. The cut starts on a whole period of the dot pattern so
    // that the dots stay where a full-length line puts them.
    constexpr int DOT_PERIOD = 12;
    // For example, area.left 250 starts the cut at 240, the nearest multiple of 12 below it.
    const Point from{std::max(0, area.left - area.left % DOT_PERIOD), std::max(0, area.top - area.top % DOT_PERIOD)};
    const Point to{area.left + area.width + 1, area.top + area.height + 1};
    // Kinds 0..2 choose the line colour; any other kind keeps the previous colour.
    for (int i = 0; i < m.toorishinXCount && i < GRID_LINES; ++i) {
        const int kind = m.toorishinXKind[i];
        if (kind >= 0 && kind < 3) // any other kind keeps the colour of the line before
            pen.colour = PALETTE[PAL_TOORISHIN + kind];
        // Lines outside the area's width are skipped entirely, and each line is cut to the sheet's
        // height.
        const int x = static_cast<int>(m.toorishinX[i] * ppm);
        if (x < area.left || x > area.left + area.width)
            continue;
        c.SetPen(pen);
        c.Line(x, from.y, x, std::min(sheetHeight, to.y));
    }
    // The colour is reset so that a Y line of unknown kind at the start does not inherit the last
    // X colour.
    pen.colour = PALETTE[PAL_TOORISHIN];
    for (int j = 0; j < m.toorishinYCount && j < GRID_LINES; ++j) {
        const int kind = m.toorishinYKind[j];
        if (kind >= TOORISHIN_MAIN && kind <= TOORISHIN_SUB)
            pen.colour = PALETTE[PAL_TOORISHIN + kind];
        const int y = static_cast<int>(m.toorishinY[j] * ppm);
        if (y < area.top || y > area.top + area.height)
            continue;
        c.SetPen(pen);
        c.Line(from.x, y, std::min(sheetWidth, to.x), y);
    }
}

void DrawToorishin(Canvas& c, const Document& doc, const SheetArea* area) {
    const Model& m = doc.model;
    const EditorState& e = doc.editor;
    const int* range = doc.grid.dataRange;
    // dataRange is clamped to the grid, and fewer than two used lines in either direction draws
    // nothing. A null area draws everything.
    const int minX = std::max(range[0], 0), maxX = std::min(range[1], GRID_LINES - 1);
    const int minY = std::max(range[2], 0), maxY = std::min(range[3], GRID_LINES - 1);
    if (!(minX < maxX && minY < maxY))
        return;
    const double ppm = e.pixPerMetre;
    // Dimensions appear only at 1:100 or a larger scale. At 1:100 rotateBelow is about 0.84 m, so
    // a 0.91 m spacing is written flat and a 0.455 m spacing stands on end.
    const bool dims = e.scaleDenom <= 100;
    const double rotateBelow = e.scaleDenom / 119.0; // a dimension shorter than this stands on end
    c.SetPen(Pen{PALETTE[PAL_TOORISHIN_PEN], 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrushStyle(BrushStyle::Solid);
    auto half = [&c](const std::u16string& t) { return c.TextWidth(t) / 2; };
    // Whether a box of annotations reaches the part of the sheet being drawn (with room for the widest text).
    auto shown = [area](double left, double top, double right, double bottom) {
        constexpr int ROOM = 60;
        return !area || (right + ROOM >= area->left && left - ROOM <= area->left + area->width &&
                         bottom + ROOM >= area->top && top - ROOM <= area->top + area->height);
    };

    // X lines, left to right, with the circles 2 m below the lowest used Y line.
    const double yb = m.toorishinY[maxY];
    // Bit 0 of the numbering starts X labels at 1 instead of 0; bit 1 does the same for Y.
    int cx = (m.toorishinNumbering & 1) ? 1 : 0;
    bool chain = false;
    double xp = 0.0;
    for (int i = minX; i <= maxX; ++i) {
        const int k = m.toorishinXKind[i];
        const double x = m.toorishinX[i];
        // Sub lines get no tick, no circle, no number and no chain point.
        if (k == TOORISHIN_SUB)
            continue;
        // A main line outside the area still advances the number, so the labels that are drawn
        // keep their numbering. The chain continues from this line, so the next dimension that is
        // drawn measures from here. When chaining, the tested box starts at the previous line, so
        // a dimension reaching into the area is still drawn.
        if (!shown((chain ? xp : x) * ppm, (yb + 1) * ppm, x * ppm, (yb + 2) * ppm)) {
            cx += k == TOORISHIN_MAIN ? 1 : 0;
            chain = dims;
            xp = x;
            continue;
        }
        // The tick runs from 1 m below to the top of the 15 px circle centred 2 m below.
        c.Line(Px(x * ppm), Px((yb + 1) * ppm), Px(x * ppm), Px((yb + 2) * ppm - 15));
        if (k == TOORISHIN_MAIN) {
            const std::u16string label = Label('X', cx++);
            c.SetBrushColour(PALETTE[PAL_TOORISHIN_CIRCLE]);
            c.Ellipse(Px(x * ppm - 15), Px((yb + 2) * ppm - 15), Px(x * ppm + 15), Px((yb + 2) * ppm + 15));
            c.SetFont(GridFont(16, 0));
            c.TextOut(Px(x * ppm) - half(label), Px((yb + 2) * ppm - 6), label);
        }
        if (!dims)
            continue;
        c.SetBrushColour(PALETTE[PAL_DIMENSION_DOT]);
        // The dimension line lies 1.3 m below, with a small dot at each line.
        c.Ellipse(Px(x * ppm - 2), Px((yb + 1.3) * ppm - 2), Px(x * ppm + 3), Px((yb + 1.3) * ppm + 3));
        if (chain) {
            c.Line(Px(xp * ppm), Px((yb + 1.3) * ppm), Px(x * ppm), Px((yb + 1.3) * ppm));
            // The spacing is written with three decimals, on a background brush.
            const std::u16string text = Ascii(FormatFixed(x - xp, 5, 3));
            c.SetBrushColour(PALETTE[PAL_BACKGROUND]);
            // A spacing wider than rotateBelow is centred above its dimension line; a narrower one
            // is turned 90° and starts near its middle.
            if (x - xp > rotateBelow) {
                c.SetFont(GridFont(12, 0));
                c.TextOut(Px((x + xp) / 2 * ppm) - half(text), Px((yb + 1.3) * ppm - 13), text);
            } else {
                c.SetFont(GridFont(12, 900));
                c.TextOut(Px((x + xp) / 2 * ppm - 6), Px((yb + 1.3) * ppm - 1), text);
            }
        }
        chain = true;
        xp = x;
    }

    // Y lines, bottom to top, with the circles 2 m left of the left-most used X line.
    const double xl = m.toorishinX[minX];
    int cy = (m.toorishinNumbering & 2) ? 1 : 0;
    chain = false;
    double yp = 0.0;
    // The Y lines run from maxY down to minY, so yp − y is the spacing from the previously drawn
    // line.
    for (int i = maxY; i >= minY; --i) {
        const int k = m.toorishinYKind[i];
        const double y = m.toorishinY[i];
        if (k == TOORISHIN_SUB)
            continue;
        if (!shown((xl - 2) * ppm, y * ppm, (xl - 1) * ppm, (chain ? yp : y) * ppm)) {
            cy += k == TOORISHIN_MAIN ? 1 : 0;
            chain = dims;
            yp = y;
            continue;
        }
        // The tick runs from 1 m left to the edge of the circle centred 2 m left.
        c.Line(Px((xl - 1) * ppm), Px(y * ppm), Px((xl - 2) * ppm + 15), Px(y * ppm));
        if (k == TOORISHIN_MAIN) {
            const std::u16string label = Label('Y', cy++);
            c.SetBrushColour(PALETTE[PAL_TOORISHIN_CIRCLE]);
            c.Ellipse(Px((xl - 2) * ppm - 15), Px(y * ppm - 15), Px((xl - 2) * ppm + 15), Px(y * ppm + 15));
            c.SetFont(GridFont(16, 0));
            c.TextOut(Px((xl - 2) * ppm) - half(label), Px(y * ppm - 6), label);
        }
        if (!dims)
            continue;
        c.SetBrushColour(PALETTE[PAL_DIMENSION_DOT]);
        c.Ellipse(Px((xl - 1.3) * ppm - 2), Px(y * ppm - 2), Px((xl - 1.3) * ppm + 3), Px(y * ppm + 3));
        if (chain) {
            c.Line(Px((xl - 1.3) * ppm), Px(yp * ppm), Px((xl - 1.3) * ppm), Px(y * ppm));
            const std::u16string text = Ascii(FormatFixed(yp - y, 5, 3));
            c.SetBrushColour(PALETTE[PAL_BACKGROUND]);
            if (yp - y > rotateBelow) {
                c.SetFont(GridFont(12, 900));
                // The text is turned 90°, so it starts half its width below the middle and runs
                // upward from there.
                c.TextOut(Px((xl - 1.3) * ppm - 13), Px((yp + y) / 2 * ppm) + half(text), text);
            } else {
                c.SetFont(GridFont(12, 0));
                c.TextOut(Px((xl - 1.3) * ppm + 1), Px((yp + y) / 2 * ppm - 6), text);
            }
        }
        chain = true;
        yp = y;
    }
}
