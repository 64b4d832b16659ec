// Fitting of walls without opening.
#include "editor/KabeIshou.h"

#include "state/Document.h"
#include "state/Kinds.h"

#include <algorithm>

void SettleKabeIshou(Document& doc) {
    const EditorState& e = doc.editor;
    // Outside the tables' ranges there is nothing to settle.
    if (e.curPlan < 0 || e.curPlan >= PLAN_COUNT || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return;
    KabeRec(&walls)[MAX_KABE] = doc.model.kabe[e.curPlan][e.curFloor];
    // Clamped to 0..MAX_KABE so that a broken count neither runs past the array nor goes negative.
    const int count = std::clamp(doc.model.kabeCount[e.curPlan][e.curFloor], 0, MAX_KABE);
    for (int i = 0; i < count; ++i)
        if (walls[i].shurui == KABE_MUKAIKOU)
            walls[i].ishou = 0;
}
