// The drawing steps of the paper forms among the report sheets (the check sheet and the site-survey sheets): fonts,
// pens, texts, lines and boxes in millimetres of the sheet.
#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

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

// Where a text beside, above or below a text of a form ends its room sooner than the frame lines do, mm.
struct Limits {
    double right = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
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
    // A text in the cell of the form's frame lines around its start: up to the first rule right of it, between the
    // rules above and below it, within the limits. As it stands where it fits, else narrowed, set smaller or on more
    // lines inside the cell.
    void TextInFrame(double x, double y, std::u16string_view text, Limits limits = {}) {
        DrawTextInCellMM(c_, scale_, x, y, FrameRoom(x, y, limits), text);
    }
    void TextInFrame(double x, double y, std::u16string_view text, double right) {
        TextInFrame(x, y, text, Limits{.right = right});
    }
    void Line(double x1, double y1, double x2, double y2) {
        DrawLineMM(c_, scale_, x1, y1, x2, y2);
        rules_.push_back({x1, y1, x2, y2});
    }
    void Box(double x1, double y1, double x2, double y2) {
        DrawRectMM(c_, scale_, x1, y1, x2, y2);
        for (const Rule& r : {Rule{x1, y1, x2, y1}, Rule{x2, y1, x2, y2}, Rule{x1, y2, x2, y2}, Rule{x1, y1, x1, y2}})
            rules_.push_back(r);
    }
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

private:
    // The frame lines drawn so far, mm.
    struct Rule {
        double x1, y1, x2, y2;
    };
    CellRoomMM FrameRoom(double x, double y, Limits limits) const;
    std::vector<Rule> rules_;
};
