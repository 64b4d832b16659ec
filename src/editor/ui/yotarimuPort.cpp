// The main window's side of MainWindowPort: the undo buttons, the plan and floor radios, the mode radios, the
// caption, the tool dialogs and the result labels as the rest of the program sets them.
#include "editor/ui/yotarimu.h"

#include "editor/ui/Dhashira.h"
#include "editor/ui/Dmoji.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtCanvas.h"

void TyotarimuForm::SetModoruEnabled(bool enabled) {
    Bmodoru->setEnabled(enabled);
}
void TyotarimuForm::SetSusumuEnabled(bool enabled) {
    Bsusumu->setEnabled(enabled);
}

void TyotarimuForm::SetPlanRadioColours(const std::array<Colour, 3>& colours) {
    QRadioButton* radios[] = {Rgenkyou, Rkaishu1, Rkaishu2};
    for (int i = 0; i < 3; ++i) {
        radios[i]->setAutoFillBackground(true);
        SetControlColour(radios[i], QPalette::Window, ToQColor(colours[i]));
    }
}

void TyotarimuForm::SelectPlanRadio(int plan) {
    if (QAbstractButton* b = planGroup_->button(plan))
        b->setChecked(true);
}

void TyotarimuForm::SelectFloorRadio(int floor) {
    if (QAbstractButton* b = floorGroup_->button(floor))
        b->setChecked(true);
}

void TyotarimuForm::SetFloorRadioEnabled(int floor, bool enabled) {
    if (QAbstractButton* b = floorGroup_->button(floor))
        b->setEnabled(enabled);
}

void TyotarimuForm::ClearModeRadios() {
    // An exclusive group cannot be emptied while it is exclusive.
    modeGroup_->setExclusive(false);
    for (QAbstractButton* b : modeGroup_->buttons())
        b->setChecked(false);
    modeGroup_->setExclusive(true);
}

void TyotarimuForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TyotarimuForm::RegisterToolDialog(InputMode mode, QWidget* dialog) {
    tools_.Register(mode, dialog, this);
}

void TyotarimuForm::ShowToolDialog() {
    // The column dialog shows the kind the steps set back to.
    tools_.DhashiraDlg->Rkuda->setChecked(true);
    tools_.Show(doc_.model, doc_.editor, doc_.grid, Gamen->viewport(), Sheet);
}

void TyotarimuForm::ShowResultLabels(const ResultLabels& labels) {
    // Only the enabled colours change: a label of a disabled row keeps showing its value greyed.
    auto apply = [](QLabel* label, const LabelState& state) {
        label->setText(QString::fromStdString(state.caption));
        QPalette pal = label->palette();
        const QColor c = ToQColor(state.colour);
        pal.setColor(QPalette::Active, QPalette::WindowText, c);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, c);
        label->setPalette(pal);
    };
    QLabel* hyo[3][2] = {{L1hyox, L1hyoy}, {L2hyox, L2hyoy}, {L3hyox, L3hyoy}};
    QLabel* hen[3][2] = {{L1henx, L1heny}, {L2henx, L2heny}, {L3henx, L3heny}};
    QLabel* title[3] = {Label4, Label12, Label19};
    for (int f = 0; f < 3; ++f) {
        for (int d = 0; d < 2; ++d) {
            apply(hyo[f][d], labels.hyo[f][d]);
            apply(hen[f][d], labels.hen[f][d]);
        }
        title[f]->setText(QString::fromStdString(labels.henTitle[f]));
    }
}

void TyotarimuForm::ToolInputDone(int mode) {
    // A deleted text comes back as the text of the next input; a rectangle may be the largest one the roof/floor
    // dialog's note asks for.
    if (mode == MODE_MOJI)
        tools_.DmojiDlg->ShowName();
    else if (mode == MODE_YUKA)
        UpdateYukaChuui();
}
