// The module dialog's form.
#include "editor/ui/Dmodule.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "editor/GridEdit.h"
#include "platform/Number.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

const ControlRow DMODULE_CONTROLS[] = {
    {"Label1", K::Label, "モジュール寸法", "", PLAIN, {0, 0}},
    {"Cmodule", K::Combo, "|0.909|0.910|0.955|0.985|1.000|1.220", "", EDITABLE, {0, 1}},
    {"Label2", K::Label, "間隔がモジュールと同じ場合は変更されます。", "", PLAIN, {1, 0, 1, 2}},
    {"GroupBox1",
     K::Group,
     "通り芯間隔変更の指示（モジュール寸法以外の間隔）",
     "",
     PLAIN,
     {2, 0, 1, 2},
     "",
     "変更・追加をした所の変更を指示します。"},
    {"Rchokusetsu", K::Radio, "モジュール寸法に変更", "GroupBox1", PLAIN, {0, 0}},
    {"Rhirei", K::Radio, "新旧モジュールの寸法比に比例して変更", "GroupBox1", CHECKED, {1, 0}},
    {"Rnone", K::Radio, "変更しない", "GroupBox1", PLAIN, {2, 0}},
    {"Label3", K::Label, "  注）モジュール寸法を変更すると、画面表示位置が移動します。", "", PLAIN, {3, 0, 1, 2}},
    {"OKBtn", K::Button, "OK", "", PLAIN, {4, 0}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {4, 1}},
};

} // namespace

TDmoduleDlg::TDmoduleDlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint), doc_(doc),
      port_(port), prompter_(prompter) {
    setObjectName(QStringLiteral("DmoduleDlg"));
    setWindowTitle(QString::fromUtf8("モジュールの変更"));
    setModal(true);
    BuildControls(this, DMODULE_CONTROLS);
    SetControlColour(Control<QWidget>(this, "Label3"), QPalette::WindowText, Qt::red);
    Cmodule = Control<QComboBox>(this, "Cmodule");
    Rchokusetsu = Control<QRadioButton>(this, "Rchokusetsu");
    Rhirei = Control<QRadioButton>(this, "Rhirei");
    Rnone = Control<QRadioButton>(this, "Rnone");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    // NoInsert keeps typed values out of the list.
    Cmodule->setInsertPolicy(QComboBox::NoInsert);
    connect(OKBtn, &QPushButton::clicked, this, &TDmoduleDlg::OKBtnClick);
    // キャンセル closes without touching the model.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TDmoduleDlg::OKBtnClick() {
    QRadioButton* const radios[] = {Rchokusetsu, Rhirei, Rnone};
    // The radio index is passed as the spacing mode itself, so the radio order must follow the
    // mode constants. With none checked, the mode falls back to MODULE_HIREI.
    const int spacing = CheckedRadio(radios);
    // The typed text is parsed as a number and handed to ChangeModule together with the undo port
    // and the prompter. The dialog then accepts, whatever ChangeModule did.
    ChangeModule(doc_, port_, prompter_, ReadTypedNumber(Cmodule->currentText().toStdString()),
                 spacing < 0 ? MODULE_HIREI : spacing);
    accept();
}

void TDmoduleDlg::showEvent(QShowEvent* event) {
    // The edit text is reset to the model's module on every show, so a value typed and then
    // cancelled does not carry over. The radios are not reset, so the spacing choice stays.
    Cmodule->setEditText(QString::fromStdString(FormatFixed(doc_.model.module, 5, 3)));
    QDialog::showEvent(event);
}
