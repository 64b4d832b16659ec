// Foundation input.
#include "editor/InputKiso.h"

#include "editor/SegmentSearch.h"
#include "model/ModelIndex.h"
#include "editor/Undo.h"
#include "platform/Prompter.h"
#include "state/Document.h"

// A foundation segment is entered or removed in one step: a segment found again in the rows is
// deleted, and any other segment is appended with the current kisoShurui. Both paths take their
// undo step before they write.
int InputKiso(Document& doc, MainWindowPort& port, Prompter& prompter, int x1, int y1, int x2, int y2) {
    const EditorState& e = doc.editor;
    if (x1 == x2 && y1 == y2)
        return 0;
    // Foundations live only in floor index 0, which the rows below use directly; the message is
    // shown before the plan is checked.
    if (e.curFloor != 0) {
        prompter.Ask("基礎は１階のみ入力出来ます。\n\n入力階を１階にして下さい。", "基礎入力エラー", PromptIcon::Error,
                     PromptButtons::Ok);
        return 0;
    }
    const int p = e.curPlan;
    if (!OnPlan(p))
        return 0;
    Model& m = doc.model;
    KisoRec* rows = m.kiso[p][0];
    int& count = m.kisoCount[p][0];
    // The search, the deletion and the append all work from n, and count is set to n before
    // DeleteRecord changes it, so the two agree.
    const int n = UsedCount(count, MAX_KISO);
    const int found = FindSegment(rows, n, x1, y1, x2, y2);
    if (found >= 0) {
        PushUndo(doc, port);
        count = n;
        DeleteRecord(m.kiso[p][0], count, found);
        return 1;
    }
    if (n >= MAX_KISO)
        return 0;
    PushUndo(doc, port);
    KisoRec& r = rows[n]; // its reserved field stays as the slot held it
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    r.shurui = e.kisoShurui;
    count = n + 1;
    return 1;
}

int KisoRadioOf(int kisoShurui) {
    // KISO_1 gives 0, KISO_2 gives 1, and any other value falls to 2.
    return kisoShurui == KISO_1 ? 0 : kisoShurui == KISO_2 ? 1 : 2;
}
