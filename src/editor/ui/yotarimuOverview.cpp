// The main window's side of the building overview: what a commit shows on the panel, and the deterioration view.
#include "editor/HouseFile.h"
#include "editor/PanelCommands.h"
#include "editor/ui/yotarimu.h"
#include "overview/gaiyou2.h"
#include "overview/ui/Drekkado.h"
#include "overview/ui/gaiyou2.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtCanvas.h"

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

int TyotarimuForm::ShowOverview() {
    // One dialog for the whole run; every showing reloads it from the record.
    if (!gaiyou2Dlg_)
        gaiyou2Dlg_ = new Tgaiyou2Dlg(doc_, *this, prompter(), this);
    const bool confirm = doc_.editor.gaiyouConfirmPending == 1;
    gaiyou2Dlg_->SetPlan(doc_.editor.curPlan);
    if (gaiyou2Dlg_->exec() != QDialog::Accepted)
        return 0;
    // After a load the plan on screen may be a retrofit plan: 現況 is calculated again under the forced settings.
    if (confirm)
        CalcGenkyouOnce(doc_);
    return 1;
}

bool TyotarimuForm::ShowOverviewDialog() {
    const int answer = dialogs_->ShowOverview();
    if (answer != 0)
        ApplyOverviewPart(answer == 1 ? gaiyou2Dlg_->committed()
                                      : CommitOverviewAtLoad(doc_, doc_.editor.curPlan, *this));
    // The storeys may have changed: no ２階 on a 平屋.
    if (const int floor = ClampFloorToStoreys(doc_); floor >= 0) {
        SelectFloorRadio(floor);
        FloorSwitched();
    }
    UpdateFloorControls();
    return answer != 0;
}

void TyotarimuForm::ApplyOverviewPart(const OverviewWindowPart& part) {
    const std::pair<QLabel*, OverviewLabel> labels[] = {
        {Lshindan, part.shindan}, {Lhitsuyou, part.hitsuyou}, {Lban, part.ban}, {Lhouhou, part.houhou}};
    for (const auto& [label, state] : labels) {
        label->setText(Q(state.text));
        SetControlColour(label, QPalette::WindowText, ToQColor(state.colour));
    }
    QLabel* planLabels[PLAN_COUNT] = {Lgenkyou, Lkaishu1, Lkaishu2};
    for (int p = 0; p < PLAN_COUNT; ++p)
        SetControlColour(planLabels[p], QPalette::Window, ToQColor(part.planColours[p]));
    ApplyPlanPanel(part.panel);
    Rkiso->setEnabled(part.kisoEnabled);
    Ryukashiyou->setEnabled(part.yukashiyouEnabled);
    InvalidateSheet();
}

void TyotarimuForm::BgaiyouClick() {
    ShowOverviewDialog();
    InvalidateSheet();
    ShowToolDialog();
}

void TyotarimuForm::ApplyPlanPanel(const PlanPanel& panel) {
    SetControlColour(Panel2, QPalette::Window, ToQColor(panel.colour));
    StaticText1->setText(Q(panel.name));
    StaticText2->setText(Q(panel.text.first));
    StaticText3->setText(Q(panel.text.second));
}

void TyotarimuForm::BrekkadoClick() {
    // One view for the whole run; it reads the committed points at every showing.
    if (!drekkadoDlg_)
        drekkadoDlg_ = new TDrekkadoDlg(doc_.overview, this);
    drekkadoDlg_->exec();
    InvalidateSheet();
}
