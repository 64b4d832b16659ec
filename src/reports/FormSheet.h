// The drawing steps of the paper forms among the report sheets (the check sheet and the site-survey sheets): fonts,
// pens, texts, lines and boxes in millimetres of the sheet.
#pragma once

#include <span>
#include <string_view>

#include "reports/ReportDraw.h"

// A fixed text of a form at its place, mm.
struct PlacedText {
    double x, y;
    std::u16string_view text;
};

// Where a horizontal rule starts; it runs to the form's right edge.
struct RuleStart {
    double x, y;
};

class FormSheet {
public:
    FormSheet(Canvas& c, double scale) : c_(c), scale_(scale) {}

protected:
    void UseFont(ReportFace face, double h, double w, int weight = 400) {
        c_.SetFont(ReportFont(c_, face, h, w, weight, scale_));
    }
    // The Gothic of most labels and values, 3.5 × 1.75 mm.
    void Label(int weight = 400) { UseFont(ReportFace::FONT_GOTHIC, 3.5, 1.75, weight); }
    void Small() { UseFont(ReportFace::FONT_GOTHIC, 3.0, 1.5); }
    // A vertical label's face, turned; the next UseFont sets it upright again.
    void Vertical(double h, double w) { UseFont(ReportFace::FONT_GOTHIC_TATE, h, w); }
    void UsePen(double widthMM) { c_.SetPen(Pen{BLACK, MMToDevice(widthMM, scale_)}); }

    void Text(double x, double y, std::u16string_view text) { DrawTextMM(c_, scale_, x, y, text); }
    // A text of a cell that ends at right, narrowed to end there where it is wider.
    void TextWithin(double x, double right, double y, std::u16string_view text) {
        DrawTextWithinMM(c_, scale_, x, right, y, text);
    }
    void Line(double x1, double y1, double x2, double y2) { DrawLineMM(c_, scale_, x1, y1, x2, y2); }
    void Box(double x1, double y1, double x2, double y2) { DrawRectMM(c_, scale_, x1, y1, x2, y2); }
    void Texts(std::span<const PlacedText> texts) {
        for (const PlacedText& t : texts)
            Text(t.x, t.y, t.text);
    }
    void RulesTo(double right, std::span<const RuleStart> rules) {
        for (const RuleStart& r : rules)
            Line(r.x, r.y, right, r.y);
    }

    Canvas& c_;
    double scale_;
};
