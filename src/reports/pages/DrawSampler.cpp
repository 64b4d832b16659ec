// The primitive sampler sheet.
#include "reports/pages/DrawSampler.h"

#include "platform/Palette.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"

namespace {

// Selects a 3.0 by 1.5 gothic font at weight 400 and draws the text at an mm position; it leaves
// that font selected, so each caller sets its own font after a heading.
void Label(Canvas& c, double scale, double x, double y, std::u16string_view text) {
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 3.0, 1.5, 400, scale));
    DrawTextMM(c, scale, x, y, text);
}

// Each sample sets its font just before it draws, pairing a height with a second size that the
// labels call narrowed (1.2 against 3.0) or widened (1.75 against 2.5).
void Texts(Canvas& c, double scale) {
    Label(c, scale, 20, 15, u"［文字］ゴシック・明朝・太さ");
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 6.0, 3.0, 800, scale));
    DrawTextMM(c, scale, 20, 22, u"現況 必要耐力（ 1階床面積）");
    c.SetFont(ReportFont(c, ReportFace::FONT_MINCHO, 3.5, 1.75, 400, scale));
    DrawTextMM(c, scale, 20, 30, u"明朝 400: 上部構造評点 ㎡ Ⅰ Ⅱ ① ② ≧ ○ ◎ △ □ ■");
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 3.5, 1.75, 600, scale));
    DrawTextMM(c, scale, 20, 35, u"ゴシック 600: ﾌﾟﾗﾝﾆﾝｸﾞ ÷ × ～ ＋ ｍ Ｎ φ ─ ･");
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 3.0, 1.2, 400, scale));
    DrawTextMM(c, scale, 20, 40, Fmt(u"3×1.2 narrowed: %-6ls%8.3f%8.3f  小計- %6.3f", {u"Ｘ１", 1.82, 4.368, 12.5}));
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 2.5, 1.75, 400, scale));
    DrawTextMM(c, scale, 20, 45, u"2.5×1.75 widened: （ 0.520）");

    Font underline = ReportFont(c, ReportFace::FONT_GOTHIC, 3.5, 1.75, 400, scale);
    underline.underline = true;
    c.SetFont(underline);
    DrawTextMM(c, scale, 20, 50, u"下線付きの文字 underlined");
    // The flag is cleared and the font selected again, so that text drawn after this line is not
    // underlined.
    underline.underline = false;
    c.SetFont(underline);

    // Opaque cells: the solid brush fills each text cell, the clear one leaves the ground.
    c.SetBrushColour(PALETTE[208]);
    DrawTextMM(c, scale, 20, 56, u"1(3) 不透明のセル");
    // The brush goes back to white and then to the clear style, so later text cells are not
    // filled.
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Clear);

    Label(c, scale, 120, 15, u"［回転・縦書き・中央］");
    Font turned = ReportFont(c, ReportFace::FONT_GOTHIC, 3.0, 1.5, 400, scale);
    // Each angle gets its own place: 900 draws at x 125, y 55; -900 draws at x 140, y 25; 300
    // draws at x 150, y 25.
    for (int escapement : {900, -900, 300}) {
        turned.escapement = escapement;
        c.SetFont(turned);
        const double x = escapement == 900 ? 125 : escapement == -900 ? 140 : 150;
        DrawTextMM(c, scale, x, escapement == 900 ? 55 : 25, Fmt(u"回転 %i", {escapement}));
    }
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC_TATE, 3.5, 1.75, 400, scale));
    DrawTextMM(c, scale, 185, 22, u"総合所見 ABC １２");
    // CentredX measures the text with the selected font, so this font must be set before the call.
    // The line at x 160 shows where the text should centre.
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 4.0, 2.0, 400, scale));
    DrawLineMM(c, scale, 160, 62, 160, 70);
    DrawTextMM(c, scale, CentredX(c, scale, 160, u"中央揃え"), 64, u"中央揃え");
}

// The five styles step y by 4 from 82, leaving y at 102. The width loop keeps stepping y but draws
// at y - 20, so its lines fall at 82 to 98 in the right-hand column.
void Pens(Canvas& c, double scale) {
    Label(c, scale, 20, 75, u"［ペン］実線・破線・点線・一点鎖線・二点鎖線・太さ");
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::DashDotDot};
    double y = 82;
    for (PenStyle s : styles) {
        c.SetPen(Pen{BLACK, 1, s});
        DrawLineMM(c, scale, 20, y, 100, y);
        y += 4;
    }
    for (double w : {0.1, 0.2, 0.3, 0.4, 0.5}) {
        c.SetPen(Pen{BLACK, MMToDevice(w, scale)});
        DrawLineMM(c, scale, 110, y - 20, 190, y - 20);
        y += 4;
    }
    c.SetPen(Pen{PALETTE[1], 1, PenStyle::DashDot});
    DrawLineAbsMM(c, scale, 20, 105, 190, 105);
}

// The mm helpers and the raw Canvas calls sit side by side; d converts mm for the raw calls. After
// each filled shape the brush is set to clear, so the next shape is drawn as an outline only.
void Shapes(Canvas& c, double scale) {
    Label(c, scale, 20, 110, u"［図形］四角・楕円・円弧・多角形・折れ線");
    c.SetPen(Pen{BLACK, MMToDevice(0.5, scale)});
    DrawRectMM(c, scale, 20, 117, 50, 137);
    c.SetBrushColour(MakeColour(192, 192, 192));
    DrawRectMM(c, scale, 55, 117, 85, 127);
    c.SetBrushStyle(BrushStyle::Clear);
    const auto d = [scale](double mm) { return ShiftedMMToDevice(mm, scale); };
    c.SetPen(Pen{BLACK, 1});
    c.SetBrushColour(MakeColour(255, 128, 255));
    c.Ellipse(d(90), d(117), d(105), d(132));
    c.SetBrushStyle(BrushStyle::Clear);
    c.Ellipse(d(110), d(117), d(125), d(132));
    c.Arc(d(130), d(117), d(150), d(137), d(150), d(127), d(140), d(117));
    c.SetBrushColour(PALETTE[205]);
    c.Polygon({{d(155), d(137)}, {d(170), d(117)}, {d(185), d(137)}});
    c.SetBrushStyle(BrushStyle::Clear);
    c.Polyline({{d(20), d(145)}, {d(25), d(140)}, {d(30), d(145)}, {d(35), d(140)}, {d(40), d(145)}});
}

// What the roof and floor regions of the report plan need: a grid line seen through a mask fill, and an XOR line.
void ImageArea(Canvas& c, double scale) {
    Label(c, scale, 20, 150, u"［マスクとXOR］通り芯がマスク塗りの下に見える");
    const auto d = [scale](double mm) { return ShiftedMMToDevice(mm, scale); };
    // The grid lines are drawn before the mask-pen rectangle, so the sheet shows whether they stay
    // visible through the fill. The XOR line crosses both.
    c.BeginImageArea(d(20), d(155), d(110), d(215));
    c.SetPen(Pen{PALETTE[1], 1, PenStyle::DashDot});
    c.Line(d(20), d(185), d(110), d(185));
    c.Line(d(65), d(155), d(65), d(215));
    c.SetPen(Pen{PALETTE[190], MMToDevice(0.4, scale), PenStyle::Solid, PenMode::Mask});
    c.SetBrushColour(PALETTE[208]);
    c.Rectangle(d(30), d(160), d(100), d(210));
    c.Line(d(30), d(160), d(100), d(210));
    c.SetPen(Pen{PALETTE[193], MMToDevice(0.3, scale), PenStyle::Solid, PenMode::Xor});
    c.Line(d(20), d(200), d(110), d(170));
    c.EndImageArea();
    // The pen and brush are reset after the area ends, so the caption is drawn with neither the
    // mask nor the XOR pen.
    c.SetPen(Pen{BLACK, 1});
    c.SetBrushStyle(BrushStyle::Clear);
    c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 2.5, 1.25, 400, scale));
    DrawTextMM(c, scale, 115, 160, u"左: 画像領域（PDF と印刷では画像、画面ではそのまま）");
}

} // namespace

// Draws the four sample sections in order on one sheet and always returns 0. The sheet uses the
// PAGE_HOUKOKU1 kind, and no model data is read.
int DrawSampler(const Document& doc, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_HOUKOKU1, scale, page);
    Canvas& c = w.Begin();
    Texts(c, scale);
    Pens(c, scale);
    Shapes(c, scale);
    ImageArea(c, scale);
    w.End(false);
    return 0;
}
