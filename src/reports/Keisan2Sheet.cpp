// The running sheet of the required-strength sheets.
#include "reports/Keisan2Sheet.h"

#include "editor/KabeFrame.h"

// w.Begin() hands back the canvas of the new sheet, so c changes on every sheet and its font must
// be set again after each Begin.
void Keisan2Sheet::Begin() {
    c = &w.Begin();
}

void Keisan2Sheet::BodyFont() {
    c->SetFont(ReportFont(*c, ReportFace::FONT_GOTHIC, 3.0, 1.5, 400, scale));
    c->SetBrushStyle(BrushStyle::Clear);
}

// The step is turned into device units and cut to a whole unit each time: from y = 100, a step of
// 4.25 mm at scale 10 gives 142.
void Keisan2Sheet::Step(double mm) {
    y = TruncPx(y + mm * scale);
}

void Keisan2Sheet::Text(std::u16string_view text) {
    c->TextOut(MMToDevice(20.0, scale), y, text);
}

bool Keisan2Sheet::BreakCheck() {
    if (done)
        return false;
    if (y > PAGE_BREAK_MM * scale) {
        if (!End(true))
            return false;
        // A continuation sheet needs the body font again because Begin gives a fresh canvas; the
        // table goes on from CONT_TOP_MM.
        Begin();
        BodyFont();
        y = MMToDevice(CONT_TOP_MM, scale);
    }
    return true;
}

bool Keisan2Sheet::End(bool more) {
    // Once the writer reports it is finished, done stays set, and every later BreakCheck returns
    // false at once.
    if (w.End(more))
        done = true;
    return !done;
}
