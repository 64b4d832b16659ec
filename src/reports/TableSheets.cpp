// The table sheets' lines, headings and continuation sheets.
#include "reports/TableSheets.h"

void TableSheets::TableFont() {
    c->SetFont(ReportFont(*c, ReportFace::FONT_GOTHIC, 3.0, fontWidthMM, 400, scale));
    c->SetBrushStyle(BrushStyle::Clear);
}

// The brush is cleared on every line, so the text never gets a background, whatever a row drew
// before it.
void TableSheets::Line(double d, std::u16string_view text) {
    Advance(d);
    c->SetBrushStyle(BrushStyle::Clear);
    c->TextOut(MMToDevice(leftMM, scale), y, text);
}

// The title text and font size are kept so that a continuation sheet can redraw the title the same
// way.
void TableSheets::Title(std::u16string_view text, double h, double w) {
    title = text;
    titleHeightMM = h, titleWidthMM = w;
    c->SetFont(ReportFont(*c, ReportFace::FONT_GOTHIC, h, w, 800, scale));
    c->SetBrushStyle(BrushStyle::Clear);
    c->TextOut(MMToDevice(20.0, scale), MMToDevice(10.0, scale), text);
}

// The lines are kept for continuation sheets. Entries with empty text only move the cursor down.
void TableSheets::Head(std::vector<HeadLine> lines) {
    heading = std::move(lines);
    for (const HeadLine& h : heading)
        if (h.text.empty())
            Advance(h.step);
        else
            Line(h.step, h.text);
}

bool TableSheets::Break() {
    // Both sides of the comparison are in device units: breakMM is scaled to the cursor's units.
    return breakMM * scale < y && Continue();
}

bool TableSheets::Need(double mm) {
    return breakMM * scale < y + mm * scale && Continue();
}

// Ends the current sheet with more to follow and returns true when the preview has its sheet.
// Otherwise it begins a new sheet, draws the title with "（続き）" and puts back the plain title so
// the suffix is not doubled on a later sheet. It then resets the cursor and reprints the kept
// headings.
bool TableSheets::Continue() {
    if (w.End(true))
        return true;
    c = &w.Begin();
    const std::u16string main = title;
    Title(main + u"（続き）", titleHeightMM, titleWidthMM);
    title = main;
    TableFont();
    y = MMToDevice(CONT_TOP_MM, scale);
    Head(std::move(heading));
    return false;
}
