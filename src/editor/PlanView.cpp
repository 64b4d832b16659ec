// The layers of the plan view.
#include "editor/PlanView.h"

#include "model/Document.h"
#include "platform/Canvas.h"

namespace {

// Pen colours of the grid lines by ToorishinKind: main line, sub line with dimension, sub line without.
constexpr Colour TOORISHIN_COLOUR[3] = {MakeColour(64, 64, 64), MakeColour(128, 192, 192), MakeColour(230, 230, 230)};

} // namespace

void DrawGridLines(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area) {
    const Model& m = doc.model;
    const double ppm = doc.editor.pixPerMetre;
    Pen pen{BLACK, 1, PenStyle::Dot, PenMode::Copy};
    pen.colour = TOORISHIN_COLOUR[0];
    for (int i = 0; i < m.toorishinXCount && i < GRID_LINES; ++i) {
        const int kind = m.toorishinXKind[i];
        if (kind >= 0 && kind < 3) // any other kind keeps the colour of the line before
            pen.colour = TOORISHIN_COLOUR[kind];
        const int x = static_cast<int>(m.toorishinX[i] * ppm);
        if (x < area.left || x > area.left + area.width)
            continue;
        c.SetPen(pen);
        c.Line(x, 0, x, sheetHeight);
    }
    pen.colour = TOORISHIN_COLOUR[0];
    for (int j = 0; j < m.toorishinYCount && j < GRID_LINES; ++j) {
        const int kind = m.toorishinYKind[j];
        if (kind >= 0 && kind < 3)
            pen.colour = TOORISHIN_COLOUR[kind];
        const int y = static_cast<int>(m.toorishinY[j] * ppm);
        if (y < area.top || y > area.top + area.height)
            continue;
        c.SetPen(pen);
        c.Line(0, y, sheetWidth, y);
    }
}

void DrawPlan(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area) {
    DrawGridLines(c, doc, sheetWidth, sheetHeight, area);
}
