// Floor rigidity region input.
#include "editor/InputYukashiyou.h"

#include "editor/InputYuka.h"
#include "model/ModelIndex.h"
#include "editor/Undo.h"
#include "state/Document.h"

namespace {

// The plan and floor on screen index the per-plan, per-floor region tables, so either one out of
// range refuses the input.
bool OnScreen(const EditorState& e) {
    return OnPlan(e.curPlan) && e.curFloor >= 0 && e.curFloor < MAX_FLOORS;
}

} // namespace

// For example, 火打 row 2 and 仕様 row 3 give 2 × 32 + 3 = 67.
int YukashiyouCode(int shiyou, int hiuchi) {
    return hiuchi * 32 + shiyou;
}

// A rectangle with equal X or equal Y indices has no area and is refused before the table is read
// or an undo step taken.
int InputYukashiyouRect(Document& doc, MainWindowPort& port, int x1, int y1, int x2, int y2) {
    const EditorState& e = doc.editor;
    if (!OnScreen(e) || x1 == x2 || y1 == y2)
        return 0;
    Model& m = doc.model;
    auto& rows = m.yukashiyouRect[e.curPlan][e.curFloor];
    int& count = m.yukashiyouRectCount[e.curPlan][e.curFloor];
    // The same rectangle by either diagonal removes it, whatever its code.
    for (int i = 0; i < UsedCount(count, MAX_YUKASHIYOU_RECT); ++i)
        if (SameRectangle(rows[i], x1, y1, x2, y2)) {
            // The undo step is taken before the record goes, so undoing it brings the region back.
            PushUndo(doc, port);
            DeleteRecord(rows, count, i);
            return 1;
        }
    // The capacity check comes after the search, so a full table can still lose a region; a
    // negative count refuses too.
    if (count >= MAX_YUKASHIYOU_RECT || count < 0)
        return 0;
    PushUndo(doc, port);
    YukashiyouRectRec r{};
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    r.shiyouHiuchi = YukashiyouCode(e.yukashiyouShiyou, e.yukashiyouHiuchi);
    AppendRecord(rows, count, r);
    return 1;
}

// The flatness by indices is checked first; the flatness in metres waits until after the search,
// so a stored triangle that is flat in metres can still be removed.
int InputYukashiyouTri(Document& doc, MainWindowPort& port, int x1, int y1, int x2, int y2, int x3, int y3) {
    const EditorState& e = doc.editor;
    if (!OnScreen(e) || TriangleFlatByIndex(x1, y1, x2, y2, x3, y3))
        return 0;
    Model& m = doc.model;
    auto& rows = m.yukashiyouTri[e.curPlan][e.curFloor];
    int& count = m.yukashiyouTriCount[e.curPlan][e.curFloor];
    YukashiyouTriRec t{};
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    for (int i = 0; i < UsedCount(count, MAX_YUKASHIYOU_TRI); ++i)
        if (SameTriangle(rows[i], t)) {
            PushUndo(doc, port);
            DeleteRecord(rows, count, i);
            return 1;
        }
    if (count >= MAX_YUKASHIYOU_TRI || count < 0)
        return 0;
    // Only a new triangle must have area in metres: on an uneven grid, points off one line by
    // index may still lie on one.
    if (TriangleFlatInMetres(m, x1, y1, x2, y2, x3, y3))
        return 0;
    PushUndo(doc, port);
    t.shiyouHiuchi = YukashiyouCode(e.yukashiyouShiyou, e.yukashiyouHiuchi);
    AppendRecord(rows, count, t);
    return 1;
}
