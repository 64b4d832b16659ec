// The main window's side of the building overview: what a commit shows on the panel, and the deterioration view.
#include "editor/ui/yotarimu.h"
#include "overview/gaiyou2.h"
#include "overview/ui/Drekkado.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtCanvas.h"

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

void TyotarimuForm::OverviewCommitted() {
    // Until the overview dialog exists, every showing of it is the load-time one: commit what the record holds.
    const OverviewWindowPart part = CommitOverviewAtLoad(doc_, *this);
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
