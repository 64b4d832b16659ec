// The roof/floor change dialog's form; its decisions are in editor/Dyukachange.
#include "editor/ui/Dyukachange.h"

#include "editor/Dyukachange.h"
#include "editor/ui/Dyuka.h"
#include "platform/qt/FormBuilder.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

// GroupBox1 is disabled: the region's shape is shown but cannot be changed here.
const ControlRow DYUKACHANGE_CONTROLS[] = {
    {"GroupBox1", K::Group, "入力形状", "", DISABLED, {0, 0, 1, 3}},
    {"Rkukei", K::Radio, "矩形", "GroupBox1", CHECKED, {0, 0}},
    {"Rsankaku", K::Radio, "三角形", "GroupBox1", PLAIN, {0, 1}},
    {"", K::Label, "↓見上げた時の仕様", "", PLAIN, {1, 0, 1, 3}},
    {"Cshiyou", K::Combo, YUKA_KIND_ITEMS, "", PLAIN, {2, 0, 1, 3}},
    {"Cgaishu", K::Check, "外周壁に囲まれない部分", "", PLAIN, {3, 0, 1, 3}},
    {"", K::Label, "入力階の", "", PLAIN, {4, 0}},
    {"chuui", K::Label, "最大矩形未入力", "", PLAIN, {4, 1, 1, 2}},
    {"Bshoukyo", K::Button, "消去", "", PLAIN, {5, 0}},
    {"OKBtn", K::Button, "設定", "", PLAIN, {5, 1}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {5, 2}},
};

} // namespace

TDyukachangeDlg::TDyukachangeDlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), doc_(doc),
      port_(port), prompter_(prompter) {
    setObjectName(QStringLiteral("DyukachangeDlg"));
    setWindowTitle(QString::fromUtf8("屋根床等の変更"));
    setModal(true);
    BuildControls(this, DYUKACHANGE_CONTROLS);
    Cshiyou = Control<QComboBox>(this, "Cshiyou");
    Cgaishu = Control<QCheckBox>(this, "Cgaishu");
    chuui = Control<QLabel>(this, "chuui");
    Rkukei = Control<QRadioButton>(this, "Rkukei");
    Rsankaku = Control<QRadioButton>(this, "Rsankaku");
    Bshoukyo = Control<QPushButton>(this, "Bshoukyo");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    OKBtn->setDefault(true);
    // Esc rejects: the result stays cancel, never 消去.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // 消去 hands the record to YukachangeShoukyo, which leaves the answer in it, then closes the
    // dialog.
    connect(Bshoukyo, &QPushButton::clicked, this, [this] {
        YukachangeShoukyo(doc_, port_, *henkou_);
        accept();
    });
    // 設定 passes the chosen row index and the check state; YukachangeOK records the answer.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        YukachangeOK(doc_, port_, prompter_, *henkou_, Cshiyou->currentIndex(), Cgaishu->isChecked());
        accept();
    });
}

void TDyukachangeDlg::Run(YukaHenkouRec& h) {
    henkou_ = &h;
    // Preset to cancel, so closing by Esc, the title bar or キャンセル leaves YUKA_HENKOU_CANCEL.
    h.result = YUKA_HENKOU_CANCEL;
    // YukachangeShow works out the row, the flag and the note for h's region.
    const YukachangeShown shown = YukachangeShow(doc_, h);
    Cshiyou->setCurrentIndex(shown.item);
    Cgaishu->setChecked(shown.gaishu);
    ShowChuui(chuui, shown.chuui);
    (h.shape ? Rsankaku : Rkukei)->setChecked(true);
    // exec's result is not used; the answer is whatever the button handlers left in h.
    exec();
    // Cleared so the record is not reached after Run returns.
    henkou_ = nullptr;
}
