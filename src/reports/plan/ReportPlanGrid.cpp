// Grid lines, circled names and dimension chains of the report plan.
#include "reports/plan/ReportPlanGrid.h"

#include <algorithm>
#include <string>

#include "plan/KabeFrame.h"
#include "platform/Palette.h"
#include "reports/ReportFormat.h"
#include "reports/plan/ReportPlan.h"
#include "state/Document.h"

namespace {

// What a line of the grid shows, by ToorishinKind.
bool IsMain(int kind) {
    // Only main lines get a circled name and a number.
    return kind == TOORISHIN_MAIN;
}
bool HasDimension(int kind) {
    // Main and sub-dimension lines are drawn and take part in the chain; lines of any other kind
    // are skipped entirely.
    return kind == TOORISHIN_MAIN || kind == TOORISHIN_SUB_DIMENSION;
}

void LinePen(Canvas& c, int kind) {
    // Main lines are dash-dot and sub-dimension lines dotted. The white brush fills the name
    // circles drawn next.
    c.SetPen(Pen{PALETTE[PAL_TOORISHIN], 1, IsMain(kind) ? PenStyle::DashDot : PenStyle::Dot, PenMode::Copy});
    c.SetBrushColour(WHITE);
}

void BlackPen(Canvas& c) {
    c.SetPen(Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy});
}

// The span's text between two chain dots, m.
std::u16string Span(double metres) {
    return Fmt(u"%5.3f", {metres});
}

bool SpanFitsLevel(const ReportPlanFit& f, double metres) {
    // The span fits level when its length on paper exceeds 8.9 pu: with pu = 1 and k = 10 units
    // per metre, it must be longer than 0.89 m.
    return metres > DIM_TEXT_MIN_PU * f.pu / f.k;
}

void XLines(Canvas& c, ReportPlan& p, int minX, int maxX, int minY) {
    const Model& m = p.doc.model;
    const ReportPlanFit& f = p.fit;
    // Numbering starts at 1 when bit 0 of toorishinNumbering is set, else at 0. Only main lines
    // advance it.
    int counter = (m.toorishinNumbering & 1) ? 1 : 0;
    int previous = -1; // the chain's last line
    for (int i = minX; i <= maxX; ++i) {
        const int kind = m.toorishinXKind[i];
        if (!HasDimension(kind))
            continue;
        const double x = f.MapX(m.toorishinX[i]);
        std::u16string label;
        if (IsMain(kind))
            label = Fmt(u"X%i", {counter++});
        LinePen(c, kind);
        // The coloured line runs from the first used Y line to 160 pu; the black extension carries
        // it on to 172 pu.
        c.Line(TruncPx(x), TruncPx(f.MapY(m.toorishinY[minY])), TruncPx(x), TruncPx(f.At(160.0)));
        BlackPen(c);
        c.Line(TruncPx(x), TruncPx(f.At(160.0)), TruncPx(x), TruncPx(f.At(172.0)));
        if (IsMain(kind)) {
            c.SetBrushColour(WHITE);
            // A white circle 7 pu wide between 172 and 178 pu hides the line end, and the name is
            // centred in it.
            c.Ellipse(TruncPx(x - 3.5 * f.pu), TruncPx(f.At(172.0)), TruncPx(x + 3.5 * f.pu), TruncPx(f.At(178.0)));
            SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 4.0 * f.pu, 1.5 * f.pu, 0);
            c.TextOut(TruncPx(x - c.TextWidth(label) / 2), TruncPx(f.At(173.0)), label);
        }
        // The dimension chain is drawn on planning sheets only.
        if (p.mode != PLAN_MODE_KEISAN1)
            continue;
        c.SetBrushColour(BLACK);
        BlackPen(c);
        // The chain dot is 1 pu across; the extra unit on the far side keeps it visible after
        // cutting to whole units.
        c.Ellipse(TruncPx(x - 0.5 * f.pu), TruncPx(f.At(167.5)), TruncPx(x + 0.5 * f.pu + 1), TruncPx(f.At(168.5) + 1));
        if (previous >= 0) {
            const double xp = f.MapX(m.toorishinX[previous]);
            c.Line(TruncPx(xp), TruncPx(f.At(168.0)), TruncPx(x), TruncPx(f.At(168.0)));
            const double span = m.toorishinX[i] - m.toorishinX[previous];
            const std::u16string text = Span(span);
            const double mid = f.MapX((m.toorishinX[i] + m.toorishinX[previous]) / 2.0);
            c.SetBrushColour(WHITE);
            if (SpanFitsLevel(f, span)) {
                SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * f.pu, 1.5 * f.pu, 0);
                c.TextOut(TruncPx(mid - c.TextWidth(text) / 2), TruncPx(f.At(164.9)), text);
            } else {
                SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * f.pu, 1.5 * f.pu, 900);
                // The turned text runs upward, and its 3 pu cell extends to the right of the
                // origin, so starting 1.5 pu left of the middle centres it on the span.
                c.TextOut(TruncPx(mid - 1.5 * f.pu), TruncPx(f.At(167.5)), text);
            }
        }
        // previous advances only on lines that are drawn, so a chain link spans two consecutive
        // dimension lines.
        previous = i;
    }
}

void YLines(Canvas& c, ReportPlan& p, int minY, int maxY, int maxX) {
    const Model& m = p.doc.model;
    const ReportPlanFit& f = p.fit;
    int counter = (m.toorishinNumbering & 2) ? 1 : 0;
    int previous = -1; // the chain's last line
    // The walk goes from the highest index down, so numbering, from bit 1 of toorishinNumbering,
    // starts at maxY.
    for (int j = maxY; j >= minY; --j) {
        const int kind = m.toorishinYKind[j];
        if (!HasDimension(kind))
            continue;
        const double y = f.MapY(m.toorishinY[j]);
        std::u16string label;
        if (IsMain(kind))
            label = Fmt(u"Y%i", {counter++});
        LinePen(c, kind);
        // The coloured line runs from the last used X line to 20 pu; the black extension covers 8
        // to 20 pu.
        c.Line(TruncPx(f.MapX(m.toorishinX[maxX])), TruncPx(y), TruncPx(f.At(20.0)), TruncPx(y));
        BlackPen(c);
        c.Line(TruncPx(f.At(8.0)), TruncPx(y), TruncPx(f.At(20.0)), TruncPx(y));
        if (IsMain(kind)) {
            c.SetBrushColour(WHITE);
            c.Ellipse(TruncPx(f.At(1.0)), TruncPx(y - 3.0 * f.pu), TruncPx(f.At(8.0)), TruncPx(y + 3.0 * f.pu));
            SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 4.0 * f.pu, 1.5 * f.pu, 0);
            c.TextOut(TruncPx(f.At(4.5) - c.TextWidth(label) / 2), TruncPx(y - 2.0 * f.pu), label);
        }
        if (p.mode != PLAN_MODE_KEISAN1)
            continue;
        c.SetBrushColour(BLACK);
        c.Ellipse(TruncPx(f.At(11.5)), TruncPx(y - 0.5 * f.pu), TruncPx(f.At(12.5) + 1), TruncPx(y + 0.5 * f.pu + 1));
        if (previous >= 0) {
            const double yp = f.MapY(m.toorishinY[previous]);
            c.Line(TruncPx(f.At(12.0)), TruncPx(yp), TruncPx(f.At(12.0)), TruncPx(y));
            // The walk goes down in index, so the span is the previous line's Y minus this one's.
            const double span = m.toorishinY[previous] - m.toorishinY[j];
            const std::u16string text = Span(span);
            const double mid = f.MapY((m.toorishinY[previous] + m.toorishinY[j]) / 2.0);
            c.SetBrushColour(WHITE);
            if (SpanFitsLevel(f, span)) {
                SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * f.pu, 1.5 * f.pu, 900);
                // The upward-running text starts half its width below the middle so that it is
                // centred on the span; its cell covers 8.5 to 11.5 pu, just left of the chain at
                // 12 pu.
                c.TextOut(TruncPx(f.At(8.5)), TruncPx(mid + c.TextWidth(text) / 2), text);
            } else {
                SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * f.pu, 1.5 * f.pu, 0);
                // Level text sits right of the chain, its 3 pu cell centred on the middle.
                c.TextOut(TruncPx(f.At(12.5)), TruncPx(mid - 1.5 * f.pu), text);
            }
        }
        previous = j;
    }
}

} // namespace

void DrawReportGrid(Canvas& c, ReportPlan& p) {
    const int* range = p.doc.grid.dataRange;
    // Lines outside the used range are not drawn; an empty range (minimum above maximum) draws none.
    const int minX = std::max(range[0], 0), maxX = std::min(range[1], GRID_LINES - 1);
    const int minY = std::max(range[2], 0), maxY = std::min(range[3], GRID_LINES - 1);
    if (minX <= maxX && minY <= maxY) {
        // The X lines start at the first used Y line and the Y lines at the last used X line, so
        // both stop at the edge of the used range.
        XLines(c, p, minX, maxX, minY);
        YLines(c, p, minY, maxY, maxX);
    }
}
