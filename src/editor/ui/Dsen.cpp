// The free-line tool dialog's form.
#include "editor/ui/Dsen.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "editor/InputSen.h"
#include "platform/Colour.h"
#include "platform/qt/FormBuilder.h"
#include "state/EditorState.h"

namespace {

using K = ControlKind;

// Cshurui's row index goes through SenKindOfItem to senShurui, and SenItemOfKind maps it back in
// showEvent, so the item order must match both.
const ControlRow DSEN_CONTROLS[] = {
    {"Label1", K::Label, "線の種類", "", PLAIN, {0, 0}},
    {"Cshurui", K::Combo, "*細線|中線|太線|点線|鎖線|１点鎖線|２点鎖線", "", PLAIN, {0, 1}},
    {"sencolor", K::Label, "", "", PLAIN, {1, 0}},
    {"Bcolor", K::Button, "色変更", "", PLAIN, {1, 1}},
    {"Csenoff", K::Check, "オフセット", "", PLAIN, {2, 0, 1, 2}},
};

} // namespace

TDsenDlg::TDsenDlg(EditorState& e, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), e_(e) {
    setObjectName(QStringLiteral("DsenDlg"));
    setWindowTitle(QString::fromUtf8("自由線の設定"));
    BuildControls(this, DSEN_CONTROLS);
    Cshurui = Control<QComboBox>(this, "Cshurui");
    sencolor = Control<QLabel>(this, "sencolor");
    Bcolor = Control<QPushButton>(this, "Bcolor");
    Csenoff = Control<QCheckBox>(this, "Csenoff");
    // A 36 by 5 label acts as the swatch; autoFillBackground is needed for the Window palette
    // colour to be painted.
    sencolor->setFixedSize(36, 5);
    sencolor->setAutoFillBackground(true);
    ShowSwatch();
    chooseColour = [this](const QColor& initial) { return QColorDialog::getColor(initial, this); };
    // activated fires only on a user choice, so showEvent's setCurrentIndex does not write
    // senShurui back.
    connect(Cshurui, &QComboBox::activated, this, &TDsenDlg::CshuruiChange);
    connect(Bcolor, &QPushButton::clicked, this, &TDsenDlg::BcolorClick);
    connect(Csenoff, &QCheckBox::clicked, this, &TDsenDlg::CsenoffClick);
}

void TDsenDlg::CshuruiChange(int item) {
    e_.senShurui = SenKindOfItem(item);
}

void TDsenDlg::BcolorClick() {
    // Opens on lastChoice_, black until the first pick, not on the colour held in senColor.
    const QColor c = chooseColour(lastChoice_);
    // A cancelled dialog gives an invalid colour: editor, last choice and swatch all stay.
    if (!c.isValid())
        return;
    lastChoice_ = c;
    // Packed with MakeColour and stored as int; ShowSwatch unpacks it with ColourR, ColourG and
    // ColourB.
    e_.senColor = static_cast<int>(MakeColour(c.red(), c.green(), c.blue()));
    ShowSwatch();
}

void TDsenDlg::CsenoffClick() {
    // Stored as 1 or 0, not as a bool.
    e_.senOffsetOn = Csenoff->isChecked() ? 1 : 0;
}

void TDsenDlg::ShowSwatch() {
    const Colour c = static_cast<Colour>(e_.senColor);
    SetControlColour(sencolor, QPalette::Window, QColor(ColourR(c), ColourG(c), ColourB(c)));
}

void TDsenDlg::showEvent(QShowEvent* event) {
    // Refreshed on each show, since the dialog's controls are not told of changes to the editor
    // while hidden.
    Cshurui->setCurrentIndex(SenItemOfKind(e_.senShurui));
    ShowSwatch();
    QDialog::showEvent(event);
}
