// The hover and the rubber band: state changes on every move, and their shapes in the XOR pen of the mode.
#include "editor/Hover.h"

#include <algorithm>

#include "editor/HitTest.h"
#include "editor/Snap.h"
#include "platform/Palette.h"
#include "state/EditorState.h"

namespace {

bool RegionMode(int mode) {
    return mode == MODE_YUKA || mode == MODE_YUKASHIYOU;
}

// Which rubber band a pending input draws.
enum class Band { None, Line, Triangle, Rectangle, TextFrame };

Band BandOf(const EditorState& e) {
    const int mode = e.inputMode;
    if (e.clickState == 1) {
        if (mode == MODE_KABE || mode == MODE_KISO || mode == MODE_SEN || (RegionMode(mode) && e.yukaShape == 1))
            return Band::Line;
        if (RegionMode(mode) && e.yukaShape == 0)
            return Band::Rectangle;
        if (mode == MODE_MOJI)
            return Band::TextFrame;
    }
    if (e.clickState == 2 && RegionMode(mode) && e.yukaShape == 1)
        return Band::Triangle;
    return Band::None;
}

// The palette row of the mode's hover and band.
int HoverRow(const EditorState& e) {
    if (e.inputMode == MODE_TOORISHIN)
        return PAL_HOVER + (e.toorishinMode == TOORISHIN_LINE ? 1 : 0);
    return PAL_HOVER + 1 + e.inputMode;
}

// Pen and solid brush in the mode's colour, XOR: drawing a shape twice leaves the plan as it was.
void XorPen(Canvas& c, const EditorState& e, int width) {
    const Colour colour = PALETTE[HoverRow(e)];
    c.SetPen(Pen{colour, width, PenStyle::Solid, PenMode::Xor});
    c.SetBrush(Brush{colour, BrushStyle::Solid});
}

// The edge band of a hovered region, pixels.
constexpr int REGION_EDGE_PX = 3;

// The colour the XOR highlight of the mode gives white, lightened by share: 1 as it is, 2 half as deep.
Colour RegionTint(const EditorState& e, int share) {
    const Colour colour = PALETTE[HoverRow(e)];
    auto light = [share](int component) { return 255 - component / share; };
    return MakeColour(light(ColourR(colour)), light(ColourG(colour)), light(ColourB(colour)));
}

void Box(Canvas& c, int x1, int y1, int x2, int y2) {
    c.Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void DrawBand(Canvas& c, const EditorState& e) {
    const int* b = e.bandPx;
    XorPen(c, e, 1);
    switch (BandOf(e)) {
    case Band::Line:
        c.Line(b[0], b[1], b[2], b[3]);
        break;
    case Band::Triangle:
        c.Polygon({{b[0], b[1]}, {b[2], b[3]}, {b[4], b[5]}});
        break;
    case Band::Rectangle:
        Box(c, b[0], b[1], b[2], b[3]);
        break;
    case Band::TextFrame:
        // An open frame, so the text under it stays readable.
        c.SetPen(Pen{PALETTE[PAL_HOVER + 1 + MODE_MOJI], 1, PenStyle::Solid, PenMode::Xor});
        c.Polyline({{b[0], b[1]}, {b[0], b[3]}, {b[2], b[3]}, {b[2], b[1]}, {b[0], b[1]}});
        break;
    case Band::None:
        break;
    }
}

void DrawGridHighlight(Canvas& c, const EditorState& e, int width, int height) {
    const int* h = e.hoverPx;
    const bool second = e.hoverState == HOVER_SECOND; // X band or X line
    if (e.toorishinMode == TOORISHIN_LINE) {
        XorPen(c, e, 3);
        if (second)
            c.Line(h[2], 0, h[2], height);
        else
            c.Line(0, h[3], width, h[3]);
        return;
    }
    XorPen(c, e, 1);
    if (second)
        Box(c, h[2], 0, h[4], height);
    else
        Box(c, 0, h[3], width, h[5]);
}

void DrawHighlight(Canvas& c, const EditorState& e, int width, int height) {
    const int* h = e.hoverPx;
    const int r = HoverRadius(e);
    const int w = static_cast<int>(1.5 * r);
    switch (e.inputMode) {
    case MODE_TOORISHIN:
        DrawGridHighlight(c, e, width, height);
        return;
    case MODE_HASHIRA:
        XorPen(c, e, 1);
        c.Rectangle(h[0] - r + 1, h[1] - r + 1, h[0] + r, h[1] + r);
        return;
    case MODE_KABE:
    case MODE_KISO:
    case MODE_SEN:
        XorPen(c, e, w);
        c.Line(h[2], h[3], h[4], h[5]);
        return;
    case MODE_YUKA:
    case MODE_YUKASHIYOU:
        // A region is tinted, not inverted: a mask of a light colour keeps black black and every other colour its
        // hue, so the walls, texts and labels in it stay readable while the pointer moves; a band of a deeper
        // tint marks its edges.
        c.SetPen(Pen{RegionTint(e, 1), REGION_EDGE_PX, PenStyle::Solid, PenMode::Mask});
        c.SetBrush(Brush{RegionTint(e, 2), BrushStyle::Solid});
        if (e.hoverState == HOVER_SECOND)
            c.Polygon({{h[2], h[3]}, {h[4], h[5]}, {h[6], h[7]}});
        else
            Box(c, h[2], h[3], h[4], h[5]);
        return;
    case MODE_MOJI:
        XorPen(c, e, w);
        // A text along one grid line has no box to show: its line stands for it.
        if (h[2] != h[4] && h[3] != h[5])
            Box(c, h[2], h[3], h[4], h[5]);
        else
            c.Line(h[2], h[3], h[4], h[5]);
        return;
    default:
        return;
    }
}

void MoveBand(EditorState& e, const SnapPoint& s) {
    switch (BandOf(e)) {
    case Band::Line:
    case Band::Rectangle:
    case Band::TextFrame:
        e.bandPx[2] = s.gx, e.bandPx[3] = s.gy;
        break;
    case Band::Triangle:
        e.bandPx[4] = s.gx, e.bandPx[5] = s.gy;
        break;
    case Band::None:
        break;
    }
}

} // namespace

MoveOutcome SheetMouseMove(const Model& m, EditorState& e, Point q) {
    // Right after a commit the repaint is due and will clear everything: this move only says so.
    if (e.hoverState == HOVER_REPAINT) {
        e.hoverState = HOVER_NONE;
        return {false, false};
    }
    if (e.clickState != 0) {
        MoveBand(e, Snap(m, e, q.x, q.y));
        return {true, false};
    }
    const HoverHit hit = FindHover(m, e, q);
    e.hoverState = hit.state;
    e.hoverIndex = hit.index;
    e.hoverIndex2 = hit.index2;
    if (hit.state != HOVER_NONE)
        std::copy(std::begin(hit.px), std::end(hit.px), e.hoverPx);
    return {true, hit.state != HOVER_NONE};
}

void SheetMouseLeave(EditorState& e) {
    if (e.hoverState == HOVER_FIRST || e.hoverState == HOVER_SECOND)
        e.hoverState = HOVER_NONE;
}

void ForgetHighlight(EditorState& e) {
    SheetMouseLeave(e);
}

MoveOutcome HoverAfterRepaint(const Model& m, EditorState& e, Point q) {
    // The repaint a commit asked for has run.
    if (e.hoverState == HOVER_REPAINT)
        e.hoverState = HOVER_NONE;
    ForgetHighlight(e);
    return SheetMouseMove(m, e, q);
}

void DrawOverlay(Canvas& c, const EditorState& e, int width, int height) {
    if (e.clickState != 0)
        DrawBand(c, e);
    else if (e.hoverState == HOVER_FIRST || e.hoverState == HOVER_SECOND)
        DrawHighlight(c, e, width, height);
}
