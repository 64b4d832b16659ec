// The mouse-up of the plan view: snapping, the click states, the commit table and right-click editing.
#include "editor/SheetMouse.h"

#include "editor/Snap.h"
#include "state/Document.h"

namespace {

bool RegionMode(int mode) {
    return mode == MODE_YUKA || mode == MODE_YUKASHIYOU;
}

void Call(const InputFunction& f, Document& doc, InputPoints points) {
    if (f)
        f(doc, points);
}

InputPoints Points(int x1, int y1) {
    return InputPoints{1, {x1}, {y1}};
}
InputPoints Points(int x1, int y1, int x2, int y2) {
    return InputPoints{2, {x1, x2}, {y1, y2}};
}
InputPoints Points(int x1, int y1, int x2, int y2, int x3, int y3) {
    return InputPoints{3, {x1, x2, x3}, {y1, y2, y3}};
}

// After a commit, a right click or a grid click: the plan is drawn afresh and the house counts as changed, even
// when the input function refused.
SheetRepaint Finish(EditorState& e) {
    e.clickState = 0;
    e.modified = 1;
    e.hoverState = HOVER_REPAINT;
    return SheetRepaint::Plan;
}

SheetRepaint GridClick(Document& doc, const InputTable& inputs, MouseButton button, Point q) {
    const Model& m = doc.model;
    EditorState& e = doc.editor;
    const double x = q.x / e.pixPerMetre, y = q.y / e.pixPerMetre;
    const bool lines = e.toorishinMode == TOORISHIN_LINE;
    int ix = ClickInterval(m.toorishinX, x), iy = ClickInterval(m.toorishinY, y);
    if (lines) {
        const double d = LinePickDistance(e);
        ix = PickLine(m.toorishinX, x, d);
        iy = PickLine(m.toorishinY, y, d);
    }
    if ((button == MouseButton::Left) != lines) {
        Call(inputs.byMode[MODE_TOORISHIN], doc, Points(ix, iy));
    } else {
        // Near a crossing both lines step.
        Call(inputs.lineKinds, doc, Points(ix, iy));
        e.toorishinCheckOnce = 1;
    }
    return Finish(e);
}

// The right button hands the hovered element's own points back to its input function. The indices are checked
// against the counts, so a highlight that outlived its records hands on nothing.
SheetRepaint RightClick(Document& doc, const InputTable& inputs, const SnapPoint& s) {
    const Model& m = doc.model;
    EditorState& e = doc.editor;
    const int p = e.curPlan, f = e.curFloor, i = e.hoverIndex, mode = e.inputMode;
    auto two = [&](const auto& rows, const int* count) {
        if (i >= 0 && i < count[f])
            Call(inputs.byMode[mode], doc, Points(rows[f][i].x1, rows[f][i].y1, rows[f][i].x2, rows[f][i].y2));
    };
    auto three = [&](const auto& rows, const int* count) {
        const int t = e.hoverIndex2;
        if (t >= 0 && t < count[f]) {
            const auto& r = rows[f][t];
            Call(inputs.triangle[mode], doc, Points(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3));
        }
    };
    if (p >= 0 && p < PLAN_COUNT && f >= 0 && f < MAX_FLOORS) {
        if (e.hoverState == HOVER_FIRST) {
            switch (mode) {
            case MODE_HASHIRA:
                Call(inputs.byMode[mode], doc, Points(s.ix, s.iy));
                break;
            case MODE_KABE:
                two(m.kabe[p], m.kabeCount[p]);
                break;
            case MODE_YUKA:
                two(m.yukaRect[p], m.yukaRectCount[p]);
                break;
            case MODE_YUKASHIYOU:
                two(m.yukashiyouRect[p], m.yukashiyouRectCount[p]);
                break;
            case MODE_MOJI:
                two(m.moji[p], m.mojiCount[p]);
                break;
            case MODE_KISO:
                two(m.kiso[p], m.kisoCount[p]);
                break;
            case MODE_SEN:
                two(m.sen[p], m.senCount[p]);
                break;
            default:
                break;
            }
        } else if (e.hoverState == HOVER_SECOND) {
            if (mode == MODE_YUKA)
                three(m.yukaTri[p], m.yukaTriCount[p]);
            else if (mode == MODE_YUKASHIYOU)
                three(m.yukashiyouTri[p], m.yukashiyouTriCount[p]);
        }
    }
    return Finish(e);
}

// The commit table: whether the click completes the mode's input, and the call it makes.
bool Commit(Document& doc, const InputTable& inputs, const SnapPoint& s) {
    const EditorState& e = doc.editor;
    const int* pp = e.pickPoint;
    const int mode = e.inputMode, cs = e.clickState;
    if (mode == MODE_HASHIRA) {
        Call(inputs.byMode[mode], doc, Points(s.ix, s.iy));
        return true;
    }
    if (mode == MODE_KABE && cs == 1) {
        // Two clicks on one grid point enter a column there.
        if (pp[0] == s.ix && pp[1] == s.iy)
            Call(inputs.byMode[MODE_HASHIRA], doc, Points(s.ix, s.iy));
        else
            Call(inputs.byMode[mode], doc, Points(pp[0], pp[1], s.ix, s.iy));
        return true;
    }
    if (RegionMode(mode)) {
        if (e.yukaShape == 0 && cs == 1) {
            Call(inputs.byMode[mode], doc, Points(pp[0], pp[1], s.ix, s.iy));
            return true;
        }
        if (e.yukaShape == 1 && cs == 2) {
            Call(inputs.triangle[mode], doc, Points(pp[0], pp[1], pp[2], pp[3], s.ix, s.iy));
            return true;
        }
        return false;
    }
    if ((mode == MODE_MOJI || mode == MODE_KISO || mode == MODE_SEN) && cs == 1) {
        Call(inputs.byMode[mode], doc, Points(pp[0], pp[1], s.ix, s.iy));
        return true;
    }
    return false;
}

// Keeps a point of an input that needs more clicks (with no mode chosen, points are kept and nothing commits).
SheetRepaint TakePoint(EditorState& e, const SnapPoint& s) {
    switch (e.clickState) {
    case 0:
        e.pickPoint[0] = s.ix, e.pickPoint[1] = s.iy;
        e.hoverState = HOVER_NONE;
        e.bandPx[0] = e.bandPx[2] = s.gx;
        e.bandPx[1] = e.bandPx[3] = s.gy;
        break;
    case 1:
        e.pickPoint[2] = s.ix, e.pickPoint[3] = s.iy;
        e.bandPx[2] = e.bandPx[4] = s.gx;
        e.bandPx[3] = e.bandPx[5] = s.gy;
        break;
    default:
        e.bandPx[4] = s.gx, e.bandPx[5] = s.gy;
        break;
    }
    e.clickState = e.clickState >= 2 ? 0 : e.clickState + 1;
    return SheetRepaint::Overlay;
}

} // namespace

SheetRepaint SheetMouseUp(Document& doc, const InputTable& inputs, MouseButton button, Point q) {
    EditorState& e = doc.editor;
    if (button == MouseButton::Middle)
        return SheetRepaint::None;
    const SnapPoint s = Snap(doc.model, e, q.x, q.y);
    e.clickIndex[0] = s.ix, e.clickIndex[1] = s.iy;
    if (e.inputMode == MODE_TOORISHIN)
        return GridClick(doc, inputs, button, q);
    if (button == MouseButton::Right)
        return RightClick(doc, inputs, s);
    if (Commit(doc, inputs, s))
        return Finish(e);
    return TakePoint(e, s);
}
