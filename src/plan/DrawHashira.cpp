// Column drawing.
#include "plan/DrawHashira.h"

#include "grid/CalcDesumi.h"
#include "plan/KabeFrame.h"
#include "evaluation/NchiKanamono.h"
#include "model/ModelIndex.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/InputMode.h"
#include "state/Kinds.h"

#include <algorithm>
#include <cmath>

namespace {

// Label per fitting class, indexed by the class number; the last entry is (×).
constexpr std::u16string_view KANAMONO_KIGOU[NCHI_KANAMONO_CLASSES] = {
    u"(い)", u"(ろ)", u"(は)", u"(に)", u"(ほ)", u"(へ)", u"(と)", u"(ち)", u"(り)", u"(ぬ)", u"(×)"};

// Section classes with their own palette row; any other class is drawn in the first one's colour.
constexpr int SECTION_CLASSES = 6;

// Sets pen and brush to the same palette row and leaves them set, so callers must set both again
// before drawing anything else.
void Disc(Canvas& c, int row, int left, int top, int right, int bottom) {
    c.SetPen(Pen{PALETTE[row], 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrush(Brush{PALETTE[row], BrushStyle::Solid});
    c.Ellipse(left, top, right, bottom);
}

// A column whose grid index is off the grid gets code 0; otherwise the code is looked up by plan,
// current floor and the column's two grid lines.
int NodeCode(const Document& doc, int plan, const HashiraRec& h) {
    if (!OnGrid(h.x) || !OnGrid(h.y))
        return 0;
    return doc.grid.desumiMap[plan][doc.editor.curFloor][h.x][h.y];
}

void DrawOneHashira(Canvas& c, const Document& doc, int plan, int i) {
    const EditorState& e = doc.editor;
    const HashiraRec& h = doc.model.hashira[plan][e.curFloor][i];
    const HashiraFrame f = HashiraFrameOf(doc.model, h, e.pixPerMetre);
    const int s = HashiraSectionClass(h);
    // Normalises kanamono into 0..3 even when negative, giving widths 1..4; for example -1 gives
    // (-1 + 4) % 4 + 1 = 4.
    const int width = ((h.kanamono % 4) + 4) % 4 + 1;
    const Pen square{PALETTE[PAL_HASHIRA_SECTION + (s >= 0 && s < SECTION_CLASSES ? s : 0)], width, PenStyle::Solid,
                     PenMode::Copy};
    DrawHashiraMarks(c, h, f, doc.eval.hashiraKeisan[plan][e.curFloor][i].hashiraOre != 0,
                     DesumiUnderRegion(NodeCode(doc, plan, h)), square);
    const int R = f.right, B = f.bottom;
    // The label goes 4 px right of and below the square's lower-right corner.
    const std::u16string_view label = HashiraKanamonoLabel(doc, plan, i);
    if (!label.empty()) {
        Font font;
        font.face = FontFace::Gothic;
        font.height = 8;
        font.width = 4;
        c.SetFont(font);
        c.SetBrush(Brush{PALETTE[PAL_BACKGROUND], BrushStyle::Clear});
        c.TextOut(R + 4, B + 4, label);
    }
}

} // namespace

// Discs go largest first so smaller ones stay visible: breaking at 2r, fire damage at 1.3r, desumi
// at r. With L=85, R=95, T=85, B=95 and r=5, the breaking disc spans 74..107 on each axis. The
// square, cross and ring follow on top.
void DrawHashiraMarks(Canvas& c, const HashiraRec& h, const HashiraFrame& f, bool breaking, bool underRegion,
                      const Pen& square) {
    const int r = f.r, L = f.left, R = f.right, T = f.top, B = f.bottom;
    if (breaking)
        Disc(c, PAL_HASHIRA_BREAKING, L - 2 * r - 1, T - 2 * r - 1, R + 2 * r + 2, B + 2 * r + 2);
    if (h.rekka == REKKA_ARI || h.rekka == REKKA_BUBUN)
        Disc(c, PAL_KABE_BODY + h.rekka, TruncPx(L - 1.3 * r - 1), TruncPx(T - 1.3 * r - 1), TruncPx(R + 1.3 * r + 2),
             TruncPx(B + 1.3 * r + 2));
    if (h.desumi != 0)
        Disc(c, PAL_DESUMI_DISC, L - r - 1, T - r - 1, R + r + 2, B + r + 2);

    c.SetPen(square);
    c.SetBrush(Brush{PALETTE[PAL_HASHIRA_FILL], BrushStyle::Solid});
    c.Rectangle(L, T, R + 2, B + 2);

    if (underRegion) {
        c.SetPen(Pen{PALETTE[PAL_UPPER_CROSS], 1, PenStyle::Solid, PenMode::Copy});
        c.Line(L, T, R, B);
        c.Line(L, B, R, T);
    }
    if (h.shurui == HASHIRA_TOOSHI_12 || h.shurui == HASHIRA_TOOSHI_23) {
        const PenStyle style = h.shurui == HASHIRA_TOOSHI_12 ? PenStyle::Solid : PenStyle::Dot;
        c.SetPen(Pen{PALETTE[PAL_TOORI_RING], 1, style, PenMode::Copy});
        // The arc starts and ends at the same point, the ring's upper-left corner.
        c.Arc(L - r, T - r, R + r + 1, B + r + 1, L - r, T - r, L - r, T - r);
    }
}

// The half-size is ppm / 9, truncated; at 45 px/m it is 5. A grid line at 2.0 m gives cx 90, left
// 85 and right 95. An index off the grid puts that axis at 0.
HashiraFrame HashiraFrameOf(const Model& m, const HashiraRec& h, double ppm) {
    HashiraFrame f{};
    f.r = TruncPx(ppm / 9.0);
    f.cx = (h.x >= 0 && h.x < GRID_LINES ? m.toorishinX[h.x] : 0.0) * ppm;
    f.cy = (h.y >= 0 && h.y < GRID_LINES ? m.toorishinY[h.y] : 0.0) * ppm;
    f.left = TruncPx(f.cx - f.r), f.right = TruncPx(f.cx + f.r);
    f.top = TruncPx(f.cy - f.r), f.bottom = TruncPx(f.cy + f.r);
    return f;
}

int HashiraSectionClass(const HashiraRec& h) {
    // The larger of danmenX and danmenY - 1; for example danmenX 2 and danmenY 4 give 3.
    return std::max(h.danmenX, h.danmenY - 1);
}

std::u16string_view NchiKanamonoKigou(int cls) {
    // Returns an empty view for a class outside the table.
    return cls >= 0 && cls < NCHI_KANAMONO_CLASSES ? KANAMONO_KIGOU[cls] : std::u16string_view();
}

std::u16string_view HashiraKanamonoLabel(const Document& doc, int plan, int i) {
    const EditorState& e = doc.editor;
    // Gives a label only in column or wall input mode with dispHashiraNchi set to 1.
    if ((e.inputMode != MODE_HASHIRA && e.inputMode != MODE_KABE) || e.dispHashiraNchi != 1)
        return {};
    const HashiraKeisanRec& k = doc.eval.hashiraKeisan[plan][e.curFloor][i];
    const HashiraKeisanSnowRec& ks = doc.eval.hashiraKeisanSnow[plan][e.curFloor][i];
    const bool snow = doc.overview.snowDepth != 0.0 && e.dispSnow != 0;
    // Mode 1 classes the larger pull-out force against its bounds, and mode 0 the larger N value
    // against its own bounds. Any other mode gives no label.
    switch (doc.overview.hikinukiKeisan) {
    case 1: {
        const double t = snow ? std::max(ks.hikinukiXSnow, ks.hikinukiYSnow) : std::max(k.hikinukiX, k.hikinukiY);
        return NchiKanamonoKigou(NchiKanamonoClass(t, HIKINUKI_KANAMONO_BOUNDS, BOUND_EXCEEDS));
    }
    case 0: {
        const double n = snow ? std::max(ks.nchiXSnow, ks.nchiYSnow) : std::max(k.nchiX, k.nchiY);
        return NchiKanamonoKigou(NchiKanamonoClass(n, NCHI_KANAMONO_BOUNDS, BOUND_REACHES));
    }
    default:
        return {};
    }
}

void DrawHashira(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    if (plan < 0 || plan >= PLAN_COUNT || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return;
    // The count is clamped to 0..MAX_HASHIRA so that a stored count out of that range cannot index
    // past the column arrays.
    const int count = std::clamp(doc.model.hashiraCount[plan][e.curFloor], 0, MAX_HASHIRA);
    for (int i = 0; i < count; ++i)
        DrawOneHashira(c, doc, plan, i);
}
