// The grid interval dialog's form.
#include "editor/ui/axis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "editor/GridEdit.h"
#include "platform/Number.h"
#include "platform/qt/FormBuilder.h"

namespace {

using K = ControlKind;

// The labels and the OK text are empty here because FormShow fills them for each mode. newnum is
// editable, so a value outside its list can be typed.
const ControlRow AXIS_CONTROLS[] = {
    {"memo1", K::Label, "", "", PLAIN, {0, 0}},
    {"oldnum", K::Value, "", "", PLAIN, {0, 1}},
    {"memo2", K::Label, "", "", PLAIN, {1, 0}},
    {"newnum", K::Combo, "", "", EDITABLE, {1, 1}},
    {"memo3", K::Label, "", "", PLAIN, {2, 0, 1, 2}},
    {"tourishinset", K::Check, "通り芯に設定", "", PLAIN, {3, 0}},
    {"tosize", K::Check, "寸法表示", "", PLAIN, {3, 1}},
    {"OKBtn", K::Button, "", "", PLAIN, {4, 0}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {4, 1}},
};

} // namespace

// The dialog stays above other windows. After CustomizeWindowHint only the title hint is given, so
// the frame shows a title bar without the usual buttons.
TaxisDlg::TaxisDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("axisDlg"));
    setModal(true);
    BuildControls(this, AXIS_CONTROLS);
    memo1 = Control<QLabel>(this, "memo1");
    oldnum = Control<QLabel>(this, "oldnum");
    memo2 = Control<QLabel>(this, "memo2");
    memo3 = Control<QLabel>(this, "memo3");
    newnum = Control<QComboBox>(this, "newnum");
    tourishinset = Control<QCheckBox>(this, "tourishinset");
    tosize = Control<QCheckBox>(this, "tosize");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    // Typed text is never added to the list; OK reads it from currentText.
    newnum->setInsertPolicy(QComboBox::NoInsert);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TaxisDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The list is cleared and refilled on every show, so it follows the current module. The edit text
// is set after the items so that the proposal shows, not the first item.
void TaxisDlg::FormShow(const AxisRec& a, double module) {
    const AxisForm f = AxisFormOf(a.toorishinMode);
    setWindowTitle(QString::fromUtf8(f.caption));
    memo1->setText(QString::fromUtf8(f.memo1));
    memo2->setText(QString::fromUtf8(f.memo2));
    memo3->setText(QString::fromUtf8(f.memo3));
    OKBtn->setText(QString::fromUtf8(f.ok));
    tourishinset->setEnabled(f.checksEnabled);
    tosize->setEnabled(f.checksEnabled);
    oldnum->setText(QString::fromStdString(AxisNumberText(a.gap)));
    newnum->clear();
    for (const std::string& item : AxisItems(module))
        newnum->addItem(QString::fromStdString(item));
    newnum->setEditText(QString::fromStdString(AxisNumberText(a.value)));
}

void TaxisDlg::Run(AxisRec& a, double module) {
    FormShow(a, module);
    // axis_ is set only while exec runs, and OKBtnClick writes a value only while it is set. A
    // cancel never writes, so a keeps what it had.
    axis_ = &a;
    CentreOnScreen(this);
    exec();
    axis_ = nullptr;
}

void TaxisDlg::OKBtnClick() {
    if (axis_) {
        // Whatever text the combo shows is parsed, whether picked from the list or typed.
        axis_->value = ParseTypedDouble(newnum->currentText().toStdString());
        axis_->result = AxisResultOf(tourishinset->isChecked(), tosize->isChecked());
    }
    accept();
}
