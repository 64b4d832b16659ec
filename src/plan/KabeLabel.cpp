// Wall labels and values.
#include "plan/KabeLabel.h"

#include "plan/BraceRow.h"
#include "plan/KabeFrame.h"
#include "engine/KabeStrength.h"
#include "platform/Canvas.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "state/Document.h"
#include "state/InputMode.h"
#include "state/Kinds.h"

#include <cmath>

namespace {

// An index outside the table's N rows yields an empty view, so that element adds nothing to the
// label.
template <class Row, int N> std::u16string_view Kigou(const Row (&rows)[N], int row) {
    if (row < 0 || row >= N)
        return {};
    return TextView(rows[row].kigou);
}

// Widens each byte on its own, which only reads right for ASCII text such as the formatted numbers
// here.
std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

constexpr double PI_DRAWN = 3.141592654;

} // namespace

// For an oblique wall, phi is measured with y pointing down the screen, so it is negated. For
// example, phi 0.5 rad gives −286.48, which truncates to −286.
int KabeEscapement(const KabeFrame& f) {
    switch (f.lie) {
    case KabeLie::Horizontal:
        return 0;
    case KabeLie::Vertical:
        return 900;
    default:
        return TruncPx(-f.phi * 180.0 / PI_DRAWN * 10.0);
    }
}

namespace {

// Draws s centred along the wall at anchor; lift moves the text's lower edge onto the anchor (12 px cell).
void TextAt(Canvas& c, const KabeFrame& f, Vec anchor, const std::u16string& s, double lift) {
    if (s.empty())
        return;
    // Scales e to unit length. The text's half width runs along the wall and lift runs along the
    // normal. On a horizontal wall eh is (0, 1), so the text starts h px left of the anchor and
    // lift px above it.
    const Vec eh = f.e / f.d;
    const int h = c.TextWidth(s) / 2;
    const int ox = TruncPx(h * eh.y + lift * eh.x);
    const int oy = TruncPx(-h * eh.x + lift * eh.y);
    c.TextOut(TruncPx(anchor.x - ox), TruncPx(anchor.y - oy), s);
}

} // namespace

// Symbols are appended in a fixed order. An index of 0 skips its face or mud wall.
std::u16string KabeYousoLabel(const Model& m, const KabeRec& r) {
    std::u16string s;
    if (r.menzai1 != 0)
        s += Kigou(m.menzaiYouso, r.menzai1);
    // 無し (0) shows no symbol; every other index shows its row's.
    const BraceRowRec brace = BraceRowOf(r.suji, r.tanbu);
    if (r.suji != 0 && brace.row >= 0)
        s += Kigou(m.sujiYouso, brace.row);
    // "W" is added only when suji exceeds 1 and tasuki is 1.
    if (r.suji > 1 && r.tasuki == 1)
        s += u"W";
    if (brace.starred)
        s += u"*";
    if (r.tsuchi != 0)
        s += Kigou(m.tsuchiYouso, r.tsuchi);
    if (r.menzai2 != 0)
        s += Kigou(m.menzaiYouso, r.menzai2);
    return s;
}

// For 0 the result is empty, and TextAt draws nothing for empty text.
std::u16string HokyouNoLabel(int hokyouNo) {
    if (hokyouNo == 0)
        return {};
    std::u16string s(1, u'[');
    s += Ascii(FormatInt(hokyouNo, 2));
    s += u']';
    return s;
}

double KabeShownValue(const Document& doc, int plan, int i) {
    const EditorState& e = doc.editor;
    const Overview& o = doc.overview;
    const KabeRec& r = doc.model.kabe[plan][e.curFloor][i];
    const KabeKeisanRec& c = doc.strength.kabeKeisan[plan][e.curFloor][i][KABE_CASE_BOTH];
    // The reduced value is shown when its display flag is on, or under shindanHou 2 with qeHou 0
    // for any wall that is not KABE_MUKAIKOU. Otherwise the base value is recomputed from the
    // wall's elements.
    const bool reduced = e.dispKabeTeigen == 1 || (o.shindanHou == 2 && o.qeHou == 0 && r.shurui != KABE_MUKAIKOU);
    if (!reduced)
        return CalcKabeStrength(doc.model, o, plan,
                                KabeYousoOf(r, c.effectiveLength, 0, e.curFloor, c.faceFlag1, c.faceFlag2));
    if (c.effectiveLength == 0.0)
        return 0.0;
    // The snow results apply only when a snow depth is set and snow display is on.
    if (o.snowDepth != 0.0 && e.dispSnow != 0)
        return doc.strength.kabeKeisanSnow[plan][e.curFloor][i][KABE_CASE_BOTH].reducedStrength;
    return c.reducedStrength;
}

void DrawKabeLabels(Canvas& c, const Document& doc, int plan, int i, const KabeFrame& f) {
    const EditorState& e = doc.editor;
    const Overview& o = doc.overview;
    const KabeRec& r = doc.model.kabe[plan][e.curFloor][i];
    // Texts are drawn only in the wall input mode.
    if (e.inputMode != MODE_KABE)
        return;
    // The general method's quarter evaluation counts walls with an opening by themselves: they get no texts.
    if (r.shurui != KABE_MUKAIKOU && o.shindanHou == 2 && o.qeHou != 0)
        return;
    Font font;
    font.face = FontFace::Gothic;
    font.height = 12;
    font.width = 6;
    font.escapement = KabeEscapement(f);
    c.SetFont(font);
    // A clear brush leaves the plan visible behind the text.
    c.SetBrush(Brush{WHITE, BrushStyle::Clear});
    const Vec mw = 0.5 * (f.e1 + f.e2);
    const std::u16string upper =
        e.dispKabeYouso == 1 ? KabeYousoLabel(doc.model, r)
                             : HokyouNoLabel(doc.strength.kabeKeisan[plan][e.curFloor][i][KABE_CASE_BOTH].hokyouNo);
    // The label sits 1.5 half-thicknesses on the −e side, lifted by the 12 px cell so that it ends
    // at its anchor. The value below uses no lift, so it starts at its anchor on the +e side.
    TextAt(c, f, mw - 1.5 * f.e, upper, 12.0);
    if (e.dispKabeTairyoku == 1) {
        const double v = KabeShownValue(doc, plan, i);
        if (v > 0.0)
            TextAt(c, f, mw + f.e + Vec{5.0, 5.0}, Ascii(FormatFixed(v, 5, 2)), 0.0);
    }
}
