// The plan copy dialog's decisions.
#include "editor/Dcopy.h"

#include "model/SharedStep.h"
#include "model/SlotCopy.h"
#include "editor/Undo.h"
#include "platform/Prompter.h"
#include "state/Document.h"

namespace {

constexpr const char* DELETE_CAPTION = "データ消去の確認";
constexpr const char* DELETE_FLOOR_TEXT =
    "この階の全てのデータを消去します。\n\n消去する --- はい\n\n消去しない --- いいえ";
constexpr const char* DELETE_YOUSO_TEXT =
    "この階の壁耐力要素を全て消去します。\n\n消去する --- はい\n\n消去しない --- いいえ";

// Any answer but いいえ goes ahead, as the question's buttons are only はい and いいえ.
bool Confirmed(Prompter& prompter, const char* text) {
    return prompter.Ask(text, DELETE_CAPTION, PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::No;
}

// Asks, and only on はい keeps a step back, clears and marks the house modified.
bool ConfirmedClear(Document& doc, MainWindowPort& port, Prompter& prompter, const char* text,
                    void (*clear)(Model&, int, int)) {
    if (!Confirmed(prompter, text))
        return false;
    PushUndo(doc, port);
    clear(doc.model, doc.editor.curPlan, doc.editor.curFloor);
    doc.editor.modified = 1;
    return true;
}

} // namespace

DcopyRadiosRec DcopyRadios(int curPlan) {
    DcopyRadiosRec r{};
    for (int p = 0; p < 3; ++p) {
        r.destEnabled[p] = p == curPlan;
        r.srcEnabled[p] = p != curPlan;
    }
    r.dest = curPlan;
    r.src = curPlan == 0 ? 1 : 0;
    r.swap = false;
    return r;
}

DcopyArgsRec DcopyArgs(const DcopyChoiceRec& choice) {
    DcopyArgsRec a{};
    a.src = choice.src;
    a.dest = choice.dest;
    a.mode = (choice.swap ? SLOT_SWAP : SLOT_COPY) + (choice.planValues ? 0 : SLOT_COPY_ELEMENTS);
    for (int f = 0; f < 3; ++f)
        if (choice.floors[f])
            a.floorMask |= 1 << f;
    return a;
}

void DcopyOK(Document& doc, MainWindowPort& port, const DcopyChoiceRec& choice) {
    const DcopyArgsRec a = DcopyArgs(choice);
    SharedStepRec step{};
    step.kind = STEP_PLAN_COPY;
    step.src = a.src;
    step.dst = a.dest;
    step.mode = a.mode;
    step.floorMask = a.floorMask;
    if (a.dest == doc.editor.curPlan) {
        PushSharedStep(doc, port, step);
    } else {
        // The ring's snapshots are of the plan on screen: a copy into another one (which the dialog never offers)
        // could not be taken back.
        DoSharedStep(doc.model, port, step);
        ClearUndo(doc, port);
    }
    doc.editor.modified = 1;
}

bool DcopyDeleteFloor(Document& doc, MainWindowPort& port, Prompter& prompter) {
    return ConfirmedClear(doc, port, prompter, DELETE_FLOOR_TEXT, ClearFloorData);
}

bool DcopyDeleteYouso(Document& doc, MainWindowPort& port, Prompter& prompter) {
    return ConfirmedClear(doc, port, prompter, DELETE_YOUSO_TEXT, ClearKabeYouso);
}
