// The wall change dialog: its form from the shared wall rows, the buttons handing their decisions to core, and the
// base strength of the values on screen.
#include "editor/ui/DkabeChange2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/DkabeChange2.h"
#include "editor/ui/KabeControls.h"
#include "platform/Number.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

std::vector<ControlRow> Rows() {
    std::vector<ControlRow> rows = {
        {"Pleft", ControlKind::Panel, "", "", PLAIN, {0, 1}},
        {"Pright", ControlKind::Panel, "", "", PLAIN, {0, 0}},
    };
    for (const ControlRow& r : KabeElementRows(false))
        rows.push_back(r);
    const std::vector<ControlRow> own = {
        {"Pvalues", ControlKind::Panel, "", "Pright", PLAIN, {4, 0}},
        {"Label4", ControlKind::Label, "基準耐力", "Pvalues", PLAIN, {0, 0}},
        {"Ltairyoku", ControlKind::Value, "", "Pvalues", PLAIN, {0, 1}},
        {"Label5", ControlKind::Label, "基準剛性", "Pvalues", HIDDEN, {1, 0}},
        {"Lgousei", ControlKind::Value, "", "Pvalues", HIDDEN, {1, 1}},
        {"Pbuttons", ControlKind::Panel, "", "", PLAIN, {1, 0, 1, 2}},
        {"Bget", ControlKind::Button, "要素の取得", "Pbuttons", PLAIN, {0, 0}},
        {"Bput", ControlKind::Button, "要素の貼付", "Pbuttons", PLAIN, {0, 1}},
        {"Button3", ControlKind::Button, "手前に表示", "Pbuttons", PLAIN, {0, 2}},
        {"Bshoukyo", ControlKind::Button, "消去", "Pbuttons", PLAIN, {0, 3}},
        {"CancelBtn", ControlKind::Button, "キャンセル", "Pbuttons", PLAIN, {0, 4}},
        {"OKBtn", ControlKind::Button, "OK", "Pbuttons", PLAIN, {0, 5}},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

} // namespace

TDkabeChange2Dlg::TDkabeChange2Dlg(Document& doc, Prompter& ask, MainWindowPort& window, QWidget* parent)
    : QDialog(parent), doc_(doc), ask_(ask), window_(window) {
    setWindowTitle(QStringLiteral("壁の変更"));
    setModal(true);
    BuildControls(this, Rows());
    Ltairyoku = Control<QLabel>(this, "Ltairyoku");
    Lgousei = Control<QLabel>(this, "Lgousei");
    auto* ok = Control<QPushButton>(this, "OKBtn");
    // Enter presses OK.
    ok->setDefault(true);
    auto button = [this](const char* name, void (TDkabeChange2Dlg::*f)()) {
        connect(Control<QPushButton>(this, name), &QPushButton::clicked, this, f);
    };
    button("OKBtn", &TDkabeChange2Dlg::OKBtnClick);
    button("Bshoukyo", &TDkabeChange2Dlg::BshoukyoClick);
    button("Button3", &TDkabeChange2Dlg::Button3Click);
    button("CancelBtn", &TDkabeChange2Dlg::CancelBtnClick);
    button("Bget", &TDkabeChange2Dlg::BgetClick);
    button("Bput", &TDkabeChange2Dlg::BputClick);
    // The opening radios reset or free the fitting; they change no record.
    connect(Control<QRadioButton>(this, "Rmukaikou"), &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ClearFitting(this);
    });
    for (const char* name : {"Rmado", "Rto", "Rzenkaikou"})
        connect(Control<QRadioButton>(this, name), &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                EnableFitting(this, true);
        });
    // Every control that reaches the strength shows its effect at once.
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, &TDkabeChange2Dlg::UpdateStrength);
    for (QRadioButton* r : findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, &TDkabeChange2Dlg::UpdateStrength);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, &TDkabeChange2Dlg::UpdateStrength);
    connect(Control<QCheckBox>(this, "Ctairyokunashi"), &QCheckBox::toggled, this, &TDkabeChange2Dlg::UpdateStrength);
}

void TDkabeChange2Dlg::Open() {
    // The form is filled before centring, so CentreOnScreen sees its final size. exec then blocks
    // until a button or Esc closes the dialog.
    FormShow();
    CentreOnScreen(this);
    exec();
}

void TDkabeChange2Dlg::FormShow() {
    // Items are loaded before ShowKabeControls so the combos have entries to select. atShow_ is
    // read afterwards, so it holds what the controls actually display rather than the raw record.
    LoadKabeItems(this, doc_.model);
    ShowKabeControls(this, doc_.editor.kabeHenkou, true);
    atShow_ = ReadKabeControls(this);
    UpdateStrength();
}

KabeHenkouRec TDkabeChange2Dlg::Controls() const {
    const KabeHenkouRec& h = doc_.editor.kabeHenkou;
    // KabeControlsMerged receives the record, the snapshot taken at show and the current controls.
    // index is copied from the record, so the result still names the same wall.
    KabeHenkouRec c = KabeControlsMerged(h, atShow_, ReadKabeControls(this));
    c.index = h.index;
    return c;
}

void TDkabeChange2Dlg::UpdateStrength() {
    // Strength and stiffness are worked out from the merged values, the same ones OK would hand
    // on, and not from the raw controls alone.
    const KabeHenkouRec c = Controls();
    Ltairyoku->setText(QString::fromStdString(FormatFixed(KabeChangeStrength(doc_, c), 5, 2)));
    Lgousei->setText(QString::fromStdString(FormatFixed(KabeChangeStiffness(doc_, c), 5, 0)));
}

void TDkabeChange2Dlg::OKBtnClick() {
    // The dialog accepts after KabeChangeOK, whatever that call asked through ask_.
    KabeChangeOK(doc_, ask_, window_, Controls());
    accept();
}

void TDkabeChange2Dlg::BshoukyoClick() {
    // 消去 and 手前に表示 leave their work to core, then close with accept.
    KabeChangeDelete(doc_, window_);
    accept();
}

void TDkabeChange2Dlg::Button3Click() {
    KabeChangeFront(doc_, window_);
    accept();
}

void TDkabeChange2Dlg::CancelBtnClick() {
    // This goes through the override, so the button runs KabeChangeCancel the same way Esc and the
    // close box do.
    reject();
}

void TDkabeChange2Dlg::reject() {
    KabeChangeCancel(doc_.editor);
    QDialog::reject();
}

void TDkabeChange2Dlg::BgetClick() {
    // The merged values are copied into the tool settings, and the tool dialog is notified if the
    // hook is set. QDialog::reject is called directly, bypassing the override, so KabeChangeCancel
    // does not run.
    KabeGetElements(doc_.editor, Controls());
    if (toolSettingsChanged)
        toolSettingsChanged();
    QDialog::reject();
}

void TDkabeChange2Dlg::BputClick() {
    // The dialog stays open. atShow_ is not re-read, so Controls still merges against the snapshot
    // taken at show.
    ShowKabeControls(this, KabePasteElements(doc_.editor, ReadKabeControls(this)), false);
    UpdateStrength();
}
