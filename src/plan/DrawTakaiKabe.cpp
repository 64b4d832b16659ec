// Walls of the other floors.
#include "plan/DrawTakaiKabe.h"

#include "plan/KabeFrame.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/InputMode.h"

#include <algorithm>
#include <cmath>

namespace {

// Walls end at whole pixels here, without the one-pixel shift of the walls on screen.
void WallLine(Canvas& c, const Model& m, const KabeRec& k, double ppm) {
    auto x = [&](int i) { return TruncPx((i >= 0 && i < GRID_LINES ? m.toorishinX[i] : 0.0) * ppm); };
    auto y = [&](int i) { return TruncPx((i >= 0 && i < GRID_LINES ? m.toorishinY[i] : 0.0) * ppm); };
    c.Line(x(k.x1), y(k.y1), x(k.x2), y(k.y2));
}

} // namespace

bool OtherFloorDrawn(const EditorState& e, int floor) {
    return e.inputMode == MODE_KISO ? floor == e.curFloor : floor != e.curFloor;
}

int TakaiKabeBand(double strength) {
    if (!(strength > 0.0))
        return 0;
    return static_cast<int>(std::min(strength / 1.2, 5.0));
}

void DrawTakaiKabe(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    const Model& m = doc.model;
    if (plan < 0 || plan >= PLAN_COUNT)
        return;
    const int p = plan;
    const bool bands = e.inputMode == MODE_KABE && e.dispTakaiKabe == 1;
    const bool snow = doc.overview.snowDepth != 0.0 && e.dispSnow != 0;
    // The chain computes the floors up to the plan's top only; the walls of a floor above it keep whatever an
    // earlier calculation left in their records, so they get the band of a wall that carries nothing.
    const int top = std::clamp(m.kaisuu[p], 0, MAX_FLOORS - 1);
    for (int f = 0; f < MAX_FLOORS; ++f) {
        if (!OtherFloorDrawn(e, f))
            continue;
        const int count = std::clamp(m.kabeCount[p][f], 0, MAX_KABE);
        if (bands)
            for (int i = 0; i < count; ++i) {
                double vx = 0.0, vy = 0.0;
                if (f <= top && snow) {
                    const KabeKeisanSnowRec& s = doc.strength.kabeKeisanSnow[p][f][i][KABE_CASE_BOTH];
                    vx = s.strengthX, vy = s.strengthY;
                } else if (f <= top) {
                    const KabeKeisanRec& k = doc.strength.kabeKeisan[p][f][i][KABE_CASE_BOTH];
                    vx = k.strengthX, vy = k.strengthY;
                }
                const double v = vx < vy ? vy : vx;
                const int width = v > 0.0 ? TruncPx(e.pixPerMetre / 2.0) : 3;
                c.SetPen(Pen{PALETTE[PAL_OTHER_FLOOR_KABE + TakaiKabeBand(v)], width, PenStyle::Solid, PenMode::Copy});
                WallLine(c, m, m.kabe[p][f][i], e.pixPerMetre);
            }
        c.SetPen(
            Pen{e.inputMode == MODE_KISO ? BLACK : PALETTE[PAL_OTHER_FLOOR_KABE], 3, PenStyle::Solid, PenMode::Copy});
        for (int i = 0; i < count; ++i)
            WallLine(c, m, m.kabe[p][f][i], e.pixPerMetre);
    }
}
