// The plan copy dialog's form; its decisions are in model/Dcopy.
#include "editor/ui/Dcopy.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "editor/Dcopy.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

// Rows that name a group in their fourth field are placed inside that group. The constructor finds
// each control again by its name here, so a renamed row must be renamed there as well.
const ControlRow DCOPY_CONTROLS[] = {
    {"Label3", K::Label, "データのコピー・入替・一括削除を行います。", "", PLAIN, {0, 0, 1, 4}},
    {"CheckBox1", K::Check, "", "", CHECKED | BOLD, {1, 0}},
    {"Label7", K::Label, "階数・重さ・面積も編集する", "", PLAIN, {1, 1, 1, 3}},
    {"GroupBox3", K::Group, "編集先", "", PLAIN, {2, 0}},
    {"Rd0", K::Radio, "現況", "GroupBox3", PLAIN, {0, 0}},
    {"Rd1", K::Radio, "改修案１", "GroupBox3", PLAIN, {1, 0}},
    {"Rd2", K::Radio, "改修案２", "GroupBox3", PLAIN, {2, 0}},
    {"GroupBox1", K::Group, "編集方法", "", PLAIN, {2, 1}},
    {"Rmc", K::Radio, "コピー　（ ←  ）", "GroupBox1", CHECKED, {0, 0}},
    {"Rmp", K::Radio, "入替　（←→）", "GroupBox1", PLAIN, {1, 0}},
    {"GroupBox2", K::Group, "編集元", "", PLAIN, {2, 2}},
    {"Rs0", K::Radio, "現況", "GroupBox2", PLAIN, {0, 0}},
    {"Rs1", K::Radio, "改修案１", "GroupBox2", PLAIN, {1, 0}},
    {"Rs2", K::Radio, "改修案２", "GroupBox2", PLAIN, {2, 0}},
    {"GroupBox4", K::Group, "対象階", "", PLAIN, {2, 3}},
    {"Ck3", K::Check, "3階", "GroupBox4", CHECKED, {0, 0}},
    {"Ck2", K::Check, "２階", "GroupBox4", CHECKED, {1, 0}},
    {"Ck1", K::Check, "１階", "GroupBox4", CHECKED, {2, 0}},
    {"Label6", K::Label, "チェックされた階のみ編集する↑", "", PLAIN, {3, 2, 1, 2}},
    {"Label1", K::Label, "コピーの場合は、編集先のデータは上書きされます。", "", PLAIN, {4, 0, 1, 4}},
    {"Label2", K::Label, "入替の場合は、データが入れ替わります。", "", PLAIN, {5, 0, 1, 4}},
    {"Bdelete", K::Button, "データ削除", "", PLAIN, {6, 0}},
    {"Label4", K::Label, "編集階のデータを全て削除します。", "", PLAIN, {6, 1, 1, 3}},
    {"Byousodelete", K::Button, "壁耐力要素削除", "", PLAIN, {7, 0}},
    {"Label5", K::Label, "編集階の壁耐力要素を全て削除します。", "", PLAIN, {7, 1, 1, 3}},
    {"OKBtn", K::Button, "OK", "", PLAIN, {8, 2}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {8, 3}},
};

// These controls get red text through the WindowText palette role.
constexpr const char* RED_CONTROLS[] = {"CheckBox1", "Label7", "Label6"};

} // namespace

// CustomizeWindowHint with only WindowTitleHint leaves the title bar without a close button, so
// the dialog ends through its buttons or Escape; it also stays above other windows.
TDcopyDlg::TDcopyDlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), doc_(doc),
      port_(port), prompter_(prompter) {
    setObjectName(QStringLiteral("DcopyDlg"));
    setWindowTitle(QString::fromUtf8("データの一括編集（先に診断対象を指示します）"));
    setModal(true);
    // The controls must be built before the Control lookups below, which find the widgets by their
    // object names.
    BuildControls(this, DCOPY_CONTROLS);
    for (const char* name : RED_CONTROLS)
        SetControlColour(Control<QWidget>(this, name), QPalette::WindowText, Qt::red);
    CheckBox1 = Control<QCheckBox>(this, "CheckBox1");
    Rd0 = Control<QRadioButton>(this, "Rd0");
    Rd1 = Control<QRadioButton>(this, "Rd1");
    Rd2 = Control<QRadioButton>(this, "Rd2");
    Rmc = Control<QRadioButton>(this, "Rmc");
    Rmp = Control<QRadioButton>(this, "Rmp");
    Rs0 = Control<QRadioButton>(this, "Rs0");
    Rs1 = Control<QRadioButton>(this, "Rs1");
    Rs2 = Control<QRadioButton>(this, "Rs2");
    Ck3 = Control<QCheckBox>(this, "Ck3");
    Ck2 = Control<QCheckBox>(this, "Ck2");
    Ck1 = Control<QCheckBox>(this, "Ck1");
    Bdelete = Control<QPushButton>(this, "Bdelete");
    Byousodelete = Control<QPushButton>(this, "Byousodelete");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    // Enter presses OK.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TDcopyDlg::OKBtnClick);
    connect(Bdelete, &QPushButton::clicked, this, &TDcopyDlg::BdeleteClick);
    connect(Byousodelete, &QPushButton::clicked, this, &TDcopyDlg::ByousodeleteClick);
    // Cancel rejects without touching the document.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(409, 220);
}

// Each showing sets the radios again from the plan on screen, so a choice made at the last opening
// does not carry over.
void TDcopyDlg::showEvent(QShowEvent* event) {
    const DcopyRadiosRec r = DcopyRadios(doc_.editor.curPlan);
    QRadioButton* const dest[3] = {Rd0, Rd1, Rd2};
    QRadioButton* const src[3] = {Rs0, Rs1, Rs2};
    for (int p = 0; p < 3; ++p) {
        dest[p]->setEnabled(r.destEnabled[p]);
        src[p]->setEnabled(r.srcEnabled[p]);
    }
    // r.dest and r.src index the three-button arrays directly, so DcopyRadios must return them in
    // 0..2. Checking one radio clears its siblings in the same group box.
    dest[r.dest]->setChecked(true);
    src[r.src]->setChecked(true);
    (r.swap ? Rmp : Rmc)->setChecked(true);
    // The base handler runs last, so the dialog appears with its radios already set.
    QDialog::showEvent(event);
}

void TDcopyDlg::OKBtnClick() {
    const QRadioButton* const dest[3] = {Rd0, Rd1, Rd2};
    const QRadioButton* const src[3] = {Rs0, Rs1, Rs2};
    // Zero-initialised, so a group with no checked radio leaves plan 0 in the choice.
    DcopyChoiceRec choice{};
    for (int p = 0; p < 3; ++p) {
        if (dest[p]->isChecked())
            choice.dest = p;
        if (src[p]->isChecked())
            choice.src = p;
    }
    choice.swap = Rmp->isChecked();
    choice.planValues = CheckBox1->isChecked();
    // floors[0] is the first floor, even though the form lists 3階 first.
    choice.floors[0] = Ck1->isChecked();
    choice.floors[1] = Ck2->isChecked();
    choice.floors[2] = Ck3->isChecked();
    // The dialog is accepted after DcopyOK whatever that call did.
    DcopyOK(doc_, port_, choice);
    accept();
}

// The prompter goes to DcopyDeleteFloor, and the dialog closes with accept afterwards.
void TDcopyDlg::BdeleteClick() {
    DcopyDeleteFloor(doc_, port_, prompter_);
    accept();
}

// The same as the floor delete, but for the floor's wall elements.
void TDcopyDlg::ByousodeleteClick() {
    DcopyDeleteYouso(doc_, port_, prompter_);
    accept();
}
