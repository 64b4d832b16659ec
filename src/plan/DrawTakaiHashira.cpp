// Columns of the other floors.
#include "plan/DrawTakaiHashira.h"

#include "plan/DrawHashira.h"
#include "plan/DrawTakaiKabe.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/InputMode.h"

#include <algorithm>

// One pen, set before the loop, serves every floor. Each column becomes a cross between opposite
// corners of its square from HashiraFrameOf, on whichever floors OtherFloorDrawn accepts. In the
// foundation mode that is only the floor on screen, and the pen is black. Column counts are
// clamped before indexing.
void DrawTakaiHashira(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    if (plan < 0 || plan >= PLAN_COUNT)
        return;
    const bool kiso = e.inputMode == MODE_KISO;
    c.SetPen(Pen{kiso ? BLACK : PALETTE[PAL_OTHER_FLOOR_HASHIRA], 2, PenStyle::Solid, PenMode::Copy});
    for (int f = 0; f < MAX_FLOORS; ++f) {
        if (!OtherFloorDrawn(e, f))
            continue;
        const int count = std::clamp(doc.model.hashiraCount[plan][f], 0, MAX_HASHIRA);
        for (int i = 0; i < count; ++i) {
            const HashiraFrame h = HashiraFrameOf(doc.model, doc.model.hashira[plan][f][i], e.pixPerMetre);
            c.Line(h.left, h.top, h.right, h.bottom);
            c.Line(h.left, h.bottom, h.right, h.top);
        }
    }
}
