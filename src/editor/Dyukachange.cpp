// The roof/floor change dialog's decisions.
#include "editor/Dyukachange.h"

#include <algorithm>

#include "model/ModelIndex.h"
#include "editor/Undo.h"
#include "model/YukaKindTable.h"
#include "platform/Prompter.h"
#include "state/Document.h"

namespace {

// The row of yukaKindFromCombo that a kind's own weight selects: 軽い, 重い, 非常に重い, 個別.
int WeightRowOf(int kind) {
    // A kind outside the table falls to row 0 (軽い) instead of reading past the end of
    // yukaKindWeightCode.
    if (kind < 0 || kind >= YUKA_KINDS)
        return 0;
    // Weight code 2 selects row 1, code 3 row 2, code 0 row 3 (個別), and code 1 or any other code
    // row 0; for example, a kind with code 3 takes its new kind from yukaKindFromCombo[2].
    switch (yukaKindWeightCode[kind]) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 0:
        return 3;
    default:
        return 0;
    }
}

} // namespace

// The kind box's item comes from the region's own kind, but the note is computed for the plan and
// floor on screen (editor.curPlan and curFloor), not for anything stored in h.
YukachangeShown YukachangeShow(const Document& doc, const YukaHenkouRec& h) {
    return {YukaComboItemShown(h.shiyou), h.gaishu != 0, YukaChuui(doc, doc.editor.curPlan, doc.editor.curFloor)};
}

void YukachangeOK(Document& doc, MainWindowPort& port, Prompter& q, YukaHenkouRec& h, int item, bool gaishu) {
    // An item of -1, any other item outside the box, or the line already shown all keep the
    // region's kind, so opening the dialog and pressing 設定 changes only the check.
    const bool kept = item < 0 || item >= YUKA_COMBO_ITEMS || item == YukaComboItemShown(h.shiyou);
    const int row = WeightRowOf(h.shiyou);
    // A new kind stays in the weight row of the old one: a region whose kind has code 2 and the
    // item 4 becomes yukaKindFromCombo[1][4].
    const int k = kept ? h.shiyou : yukaKindFromCombo[row][item];
    // Both refusals come before PushUndo, so a refused change leaves no undo step behind.
    if (k == SAIDAI_KUKEI) {
        q.Ask("最大矩形の矩形は新たに指示して下さい。\n\n", "最大矩形に仕様変更は出来ません", PromptIcon::Question,
              PromptButtons::Ok);
        h.result = YUKA_HENKOU_CANCEL;
        return;
    }
    // When the kind is kept on a 最大矩形, k equals SAIDAI_KUKEI and the check above already refused
    // it; this one fires only when another item was chosen for a 最大矩形.
    if (h.shiyou == SAIDAI_KUKEI) {
        q.Ask("最大矩形を消去し,\n\n新たに矩形を指示して下さい。\n\n", "最大矩形の仕様変更は出来ません",
              PromptIcon::Question, PromptButtons::Ok);
        h.result = YUKA_HENKOU_CANCEL;
        return;
    }
    PushUndo(doc, port);
    h.result = YUKA_HENKOU_STORE;
    // omosa takes the row only with a new kind; a kept kind keeps its stored omosa.
    if (!kept) {
        h.shiyou = k;
        h.omosa = row;
    }
    // The check is written on every store, whether or not the kind changed.
    h.gaishu = gaishu ? 1 : 0;
}

void YukachangeShoukyo(Document& doc, MainWindowPort& port, YukaHenkouRec& h) {
    PushUndo(doc, port);
    h.result = YUKA_HENKOU_DELETE;
}

LabelState YukaChuui(const Document& doc, int plan, int floor) {
    bool found = false;
    // A plan or floor outside the tables gives the red 未入力 note without reading the model.
    if (OnPlan(plan) && floor >= 0 && floor < MAX_FLOORS) {
        const auto& rects = doc.model.yukaRect[plan][floor];
        // Only the first n rows are searched, with n taken through UsedCount against
        // MAX_YUKA_RECT.
        const int n = UsedCount(doc.model.yukaRectCount[plan][floor], MAX_YUKA_RECT);
        found = std::any_of(rects, rects + n, [](const YukaRectRec& r) { return r.shiyou == SAIDAI_KUKEI; });
    }
    return found ? LabelState{"最大矩形入力済", BLACK} : LabelState{"最大矩形未入力", MakeColour(255, 0, 0)};
}
