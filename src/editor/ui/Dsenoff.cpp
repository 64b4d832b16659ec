// The free-line offset dialog's form.
#include "editor/ui/Dsenoff.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "editor/InputSen.h"
#include "platform/qt/FormBuilder.h"

namespace {

using K = ControlKind;

// Two column pairs: the first end's X and Y combos in columns 0 and 1, the second end's in columns
// 2 and 3.
const ControlRow DSENOFF_CONTROLS[] = {
    {"Label1", K::Label, "１点目オフセット", "", PLAIN, {0, 0, 1, 2}},
    {"Label2", K::Label, "Ｘ座標 ：", "", PLAIN, {1, 0}},
    {"Cox1", K::Combo, "", "", EDITABLE, {1, 1}},
    {"Label3", K::Label, "Ｙ座標 ：", "", PLAIN, {2, 0}},
    {"Coy1", K::Combo, "", "", EDITABLE, {2, 1}},
    {"Label4", K::Label, "２点目オフセット", "", PLAIN, {0, 2, 1, 2}},
    {"Label5", K::Label, "Ｘ座標 ：", "", PLAIN, {1, 2}},
    {"Cox2", K::Combo, "", "", EDITABLE, {1, 3}},
    {"Label6", K::Label, "Ｙ座標 ：", "", PLAIN, {2, 2}},
    {"Coy2", K::Combo, "", "", EDITABLE, {2, 3}},
    {"Label7", K::Label, "オフセットの値を忘れないように！（編集時に必要）", "", PLAIN, {3, 0, 1, 4}},
    {"Coffflag", K::Check, "オフセットの値を保存する。次回入力のため。", "", PLAIN, {4, 0, 1, 4}},
    {"OKBtn", K::Button, "OK", "", PLAIN, {5, 2}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {5, 3}},
};

// The widest offset text with a character to spare.
constexpr int OFFSET_FIELD_CHARS = 10;

} // namespace

TDsenoffDlg::TDsenoffDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("DsenoffDlg"));
    setWindowTitle(QString::fromUtf8("自由線　位置の調整"));
    setModal(true);
    BuildControls(this, DSENOFF_CONTROLS);
    // Label7 is drawn in red; Control fetches it by its table name.
    SetControlColour(Control<QWidget>(this, "Label7"), QPalette::WindowText, Qt::red);
    Cox1 = Control<QComboBox>(this, "Cox1");
    Coy1 = Control<QComboBox>(this, "Coy1");
    Cox2 = Control<QComboBox>(this, "Cox2");
    Coy2 = Control<QComboBox>(this, "Coy2");
    Coffflag = Control<QCheckBox>(this, "Coffflag");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    // Counts the combos in the order Cox1, Coy1, Cox2, Coy2, so each one's lambda gets slot 0, 1,
    // 2 or 3; Run uses the same order.
    int combo = 0;
    for (QComboBox* box : {Cox1, Coy1, Cox2, Coy2}) {
        box->clear();
        for (const char* item : SEN_OFFSET_ITEMS)
            box->addItem(QString::fromUtf8(item));
        box->setInsertPolicy(QComboBox::NoInsert);
        // Room for any offset the house file holds ("-9999.999"): a large one kept from the last line shows whole.
        box->setMinimumContentsLength(OFFSET_FIELD_CHARS);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // This emits editTextChanged, but offset_ is still null here, so nothing is written.
        box->setEditText(QStringLiteral("0"));
        // Each edit writes its slot through SetSenOffsetFromCombo at once, only while Run has set
        // offset_; edits between runs are dropped.
        connect(box, &QComboBox::editTextChanged, this, [this, c = combo++](const QString& text) {
            if (offset_)
                SetSenOffsetFromCombo(*offset_, c, text.toStdString());
        });
    }
    // clicked comes only from the user, so Run's setChecked does not write keep; a click writes 1
    // or 0.
    connect(Coffflag, &QCheckBox::clicked, this, [this] {
        if (keep_)
            *keep_ = Coffflag->isChecked() ? 1 : 0;
    });
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TDsenoffDlg::Run(double (&offset)[4], int& keep) {
    int combo = 0;
    for (QComboBox* box : {Cox1, Coy1, Cox2, Coy2}) {
        // The texts shown are not typed: they must not round the offsets to the three decimals they show.
        const QSignalBlocker quiet(box);
        box->setEditText(QString::fromStdString(SenOffsetComboText(offset, combo++)));
    }
    // Checked only when keep is exactly 1; any other value shows unchecked.
    Coffflag->setChecked(keep == 1);
    // The pointers are set after the fields are filled, so filling writes nothing, and cleared
    // after exec so later signals cannot reach the caller's variables.
    offset_ = &offset;
    keep_ = &keep;
    CentreOnScreen(this);
    // Since edits were written as they were typed, a cancel returns false without undoing them in
    // offset and keep.
    const bool ok = exec() == QDialog::Accepted;
    offset_ = nullptr;
    keep_ = nullptr;
    return ok;
}
