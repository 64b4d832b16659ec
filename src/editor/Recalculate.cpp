// The calculation chain of a repaint.
#include "editor/Recalculate.h"

#include "editor/Hover.h"
#include "editor/KabeIshou.h"
#include "engine/CalcDiagnosis.h"
#include "engine/KabeLists.h"
#include "engine/RequiredStrength.h"
#include "engine/SeismicShear.h"
#include "evaluation/CalcEKfl.h"
#include "evaluation/CheckNchi.h"
#include "evaluation/JudgeScores.h"
#include "evaluation/MarkKaishu.h"
#include "evaluation/ResultLabels.h"
#include "evaluation/SortHashira.h"
#include "grid/CalcDesumi.h"
#include "grid/Toorishin.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "state/Document.h"

RecalcStatus RecalculatePlan(Document& doc, int plan) {
    // The small-gap notice belongs to the plan on screen: a plan calculated behind it leaves the notice due.
    const bool behind = plan != doc.editor.curPlan;
    // Kept before the chain runs, so that a plan calculated behind the one on screen can restore
    // it below.
    const int checkOnce = doc.editor.toorishinCheckOnce;
    RecalcStatus status{false, {}, false};
    // gridReset is set only when the data range comes back as TOORISHIN_BROKEN.
    status.gridReset = CalcDataRange(doc.model, doc.editor, doc.grid).kind == TOORISHIN_BROKEN;
    status.smallGapText = UpdateToorishinNames(doc.model, doc.editor, doc.grid);
    SortHashira(doc.model, plan, doc.eval);
    CalcDesumi(doc.model, plan, doc.grid, doc.strength);
    status.storeyHeightZero =
        CalcRequiredStrength(doc.model, doc.overview, plan, doc.grid, doc.strength).storeyHeightZero;
    BuildKabeLists(doc.model, plan, doc.strength);
    CalcDiagnosis(doc, plan);
    CheckNchi(doc.model, doc.overview, plan, doc.grid, doc.strength, doc.eval);
    CalcEKfl(doc, plan);
    // The weight method's Qr comes from CalcAi, after the diagnosis: the diagnosis's steps that read Qr are taken
    // again with it, against the centre of mass the diagnosis used, which CalcAi replaces.
    const DiagnosisCentre diagnosisCentre = KeepDiagnosisCentre(doc.strength, plan);
    // A true result from CalcAi sets the flag but never clears one already set by the required
    // strength.
    if (CalcAi(doc.model, doc.overview, plan, doc.grid, doc.strength))
        status.storeyHeightZero = true;
    // The shares are taken again only when hitsuyouHou is 0; otherwise the diagnosis's own shares
    // stand.
    if (doc.overview.hitsuyouHou == 0)
        RecalcQrShares(doc.model, doc.overview, plan, doc.grid, diagnosisCentre, doc.strength);
    JudgeScores(doc.model, doc.overview, plan, doc.strength, doc.eval);
    MarkKaishu(doc.model, doc.overview, plan, doc.eval, doc.strength);
    // Only a plan behind the screen restores it; the plan on screen keeps whatever the chain left.
    if (behind)
        doc.editor.toorishinCheckOnce = checkOnce;
    return status;
}

RecalcStatus Recalculate(Document& doc, MainWindowPort& port) {
    // The labels are made after the chain, so they show this pass's results for the plan on
    // screen.
    const RecalcStatus status = RecalculatePlan(doc, doc.editor.curPlan);
    port.ShowResultLabels(MakeResultLabels(doc, doc.editor.curPlan));
    return status;
}

RecalcStatus Recalculate(Document& doc) {
    // The labels go nowhere, for callers that have no main window.
    NullMainWindowPort nowhere;
    return Recalculate(doc, nowhere);
}

// Each flagged notice is asked in turn, each waiting for its OK: a broken grid first, then the
// small gaps, then a zero storey height.
void ShowRecalcStatus(const RecalcStatus& status, Prompter& prompter) {
    if (status.gridReset)
        prompter.Ask(TOORISHIN_BROKEN_TEXT, TOORISHIN_BROKEN_CAPTION, PromptIcon::Error, PromptButtons::Ok);
    if (!status.smallGapText.empty())
        prompter.Ask(status.smallGapText, TOORISHIN_GAP_CAPTION, PromptIcon::Information, PromptButtons::Ok);
    if (status.storeyHeightZero)
        prompter.Ask(STOREY_HEIGHT_ZERO_TEXT, STOREY_HEIGHT_ZERO_CAPTION, PromptIcon::Information, PromptButtons::Ok);
}

RecalcStatus RepaintPass(Document& doc, MainWindowPort& port,
                         const std::function<void(const Document&, int plan)>& draw) {
    // The order matters: the walls' fitting is settled after the calculation and before drawing,
    // and the highlight is forgotten before the plan on screen is drawn.
    const RecalcStatus status = Recalculate(doc, port);
    SettleKabeIshou(doc);
    ForgetHighlight(doc.editor);
    draw(doc, doc.editor.curPlan);
    return status;
}

RecalcStatus RepaintPass(Document& doc, const std::function<void(const Document&, int plan)>& draw) {
    // As above, but the result labels are shown nowhere.
    NullMainWindowPort nowhere;
    return RepaintPass(doc, nowhere, draw);
}
