// The grid tool dialog's form.
#include "editor/ui/Dtoorishinn.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editor/GridEdit.h"
#include "platform/Number.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

using K = ControlKind;

// Rxadd starts checked, but showEvent replaces that with the sub-mode held by the editor.
const ControlRow DTOORISHINN_CONTROLS[] = {
    {"Label1", K::Label, "Ｙ座標", "", PLAIN, {0, 0}},
    {"Ryadd", K::Radio, "追加", "", PLAIN, {0, 1}},
    {"Rychange", K::Radio, "変更", "", PLAIN, {0, 2}},
    {"Label2", K::Label, "←", "", PLAIN, {0, 3}},
    {"Label3", K::Label, "Ｘ座標", "", PLAIN, {1, 0}},
    {"Rxadd", K::Radio, "追加", "", CHECKED, {1, 1}},
    {"Rxchange", K::Radio, "変更", "", PLAIN, {1, 2}},
    {"Label4", K::Label, "↓", "", PLAIN, {1, 3}},
    {"Rdel", K::Radio, "削除・通り芯変更", "", PLAIN, {2, 0, 1, 3}},
    {"Label5", K::Label, "(L)変更・(R)削除", "", PLAIN, {3, 0, 1, 4}},
    {"GroupBox1", K::Group, "モジュール", "", PLAIN, {4, 0, 1, 4}},
    {"Lmodule", K::Label, "", "GroupBox1", PLAIN, {0, 0}},
    {"Bikkatsu", K::Button, "変更", "GroupBox1", PLAIN, {0, 1}},
    {"GroupBox2", K::Group, "建物回転", "", PLAIN, {5, 0, 1, 4}},
    {"Label6", K::Label, "90°左回転", "GroupBox2", PLAIN, {0, 0}},
    {"Bkaiten", K::Button, "実行", "GroupBox2", PLAIN, {0, 1}},
};

} // namespace

TDtoorishinnDlg::TDtoorishinnDlg(Document& doc, MainWindowPort& port, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), doc_(doc), port_(port) {
    setObjectName(QStringLiteral("DtoorishinnDlg"));
    setWindowTitle(QString::fromUtf8("通り芯の設定"));
    BuildControls(this, DTOORISHINN_CONTROLS);
    // Label5 is drawn in red.
    SetControlColour(Control<QWidget>(this, "Label5"), QPalette::WindowText, Qt::red);
    Rxadd = Control<QRadioButton>(this, "Rxadd");
    Rxchange = Control<QRadioButton>(this, "Rxchange");
    Ryadd = Control<QRadioButton>(this, "Ryadd");
    Rychange = Control<QRadioButton>(this, "Rychange");
    Rdel = Control<QRadioButton>(this, "Rdel");
    Lmodule = Control<QLabel>(this, "Lmodule");
    Bikkatsu = Control<QPushButton>(this, "Bikkatsu");
    Bkaiten = Control<QPushButton>(this, "Bkaiten");
    // Each radio's mode is TOORISHIN_X_ADD plus its place in the list: Rxadd +0, Rxchange +1,
    // Ryadd +2, Rychange +3, Rdel +4; showEvent indexes radios in the same order.
    int mode = TOORISHIN_X_ADD;
    for (QRadioButton* r : {Rxadd, Rxchange, Ryadd, Rychange, Rdel})
        connect(r, &QRadioButton::clicked, this, [this, m = mode++] { doc_.editor.toorishinMode = m; });
    connect(Bikkatsu, &QPushButton::clicked, this, &TDtoorishinnDlg::BikkatsuClick);
    connect(Bkaiten, &QPushButton::clicked, this, &TDtoorishinnDlg::BkaitenClick);
}

void TDtoorishinnDlg::BikkatsuClick() {
    // showModule is optional; without it the label is still refreshed and changed still runs.
    if (showModule)
        showModule();
    ShowModule();
    if (changed)
        changed();
}

void TDtoorishinnDlg::BkaitenClick() {
    // The turn goes straight to the model, then changed lets the window react.
    RotateBuilding(doc_, port_);
    if (changed)
        changed();
}

void TDtoorishinnDlg::ShowModule() {
    // The module is shown as FormatFixed text of doc_.model.module, not as typed.
    Lmodule->setText(QString::fromStdString(FormatFixed(doc_.model.module, 5, 3)));
}

void TDtoorishinnDlg::showEvent(QShowEvent* event) {
    ShowModule();
    QRadioButton* const radios[] = {Rxadd, Rxchange, Ryadd, Rychange, Rdel};
    const int mode = doc_.editor.toorishinMode;
    // A mode between TOORISHIN_X_ADD and TOORISHIN_Y_CHANGE checks its own radio; any other value
    // checks radios[TOORISHIN_LINE], so an unexpected mode never indexes past the array.
    radios[mode >= TOORISHIN_X_ADD && mode <= TOORISHIN_Y_CHANGE ? mode : TOORISHIN_LINE]->setChecked(true);
    QDialog::showEvent(event);
}
