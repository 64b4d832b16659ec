// The column change dialog's form; 設定 decides in the column input's core.
#include "editor/ui/DhashiraChange.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/FormBuilder.h"
#include "state/EditorState.h"

namespace {

using K = ControlKind;

// No radio here is CHECKED, because showEvent sets every group from the record. Lchuui starts
// hidden, and the 改修 box sits inside Gzaishu.
const ControlRow DHASHIRACHANGE_CONTROLS[] = {
    {"Label1", K::Label, "管柱⇔通し柱の変更は、一旦消去し、再入力して下さい。", "", PLAIN, {0, 0, 1, 3}},
    {"Lchuui", K::Label, "消去すると壁の耐力が無くなります。", "", HIDDEN, {1, 0, 1, 3}},
    {"Gkanamono", K::Group, "金物仕様", "", PLAIN, {2, 0}},
    {"Rkugi", K::Radio, "＜３ｋＮ", "Gkanamono", PLAIN, {0, 0}},
    {"RVP", K::Radio, "≧３ｋＮ", "Gkanamono", PLAIN, {1, 0}},
    {"Rkokuji", K::Radio, "告示", "Gkanamono", PLAIN, {2, 0}},
    {"Gdesumi", K::Group, "出隅柱", "", PLAIN, {2, 1}},
    {"Rdesumi0", K::Radio, "自動", "Gdesumi", PLAIN, {0, 0}},
    {"Rdesumi1", K::Radio, "出隅柱", "Gdesumi", PLAIN, {1, 0}},
    {"Rdesumi2", K::Radio, "一般柱", "Gdesumi", PLAIN, {2, 0}},
    {"Grekka", K::Group, "劣化", "", PLAIN, {2, 2}},
    {"Rzentai", K::Radio, "劣化", "Grekka", PLAIN, {0, 0}},
    {"Rbubun", K::Radio, "部分", "Grekka", PLAIN, {1, 0}},
    {"Rnashi", K::Radio, "なし", "Grekka", PLAIN, {2, 0}},
    {"Gzaishu", K::Group, "材種・断面（方法２のみ必要）", "", PLAIN, {3, 0, 1, 3}},
    {"Rsugi", K::Radio, "スギ", "Gzaishu", PLAIN, {0, 0}},
    {"Rhinoki", K::Radio, "ヒノキ", "Gzaishu", PLAIN, {0, 1}},
    {"Rkeyaki", K::Radio, "ケヤキ", "Gzaishu", PLAIN, {0, 2}},
    {"", K::Label, "柱の小径", "Gzaishu", PLAIN, {1, 0}},
    {"", K::Label, "X方向", "Gzaishu", PLAIN, {2, 0}},
    {"Cxdanmen", K::Combo, DANMEN_X_ITEMS, "Gzaishu", PLAIN, {2, 1}},
    {"", K::Label, "Y方向", "Gzaishu", PLAIN, {3, 0}},
    {"Cydanmen", K::Combo, DANMEN_Y_ITEMS, "Gzaishu", PLAIN, {3, 1}},
    {"Ckaishu", K::Check, "改修", "Gzaishu", PLAIN, {3, 2}},
    {"Bshoukyo", K::Button, "消去", "", PLAIN, {4, 0}},
    {"OKBtn", K::Button, "設定", "", PLAIN, {4, 1}},
    {"CancelBtn", K::Button, "キャンセル", "", PLAIN, {4, 2}},
};

} // namespace

ThashiraChangeDlg::ThashiraChangeDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("hashiraChangeDlg"));
    setWindowTitle(QString::fromUtf8("柱の変更"));
    setModal(true);
    // The controls must be built before the Control lookups below can find them.
    BuildControls(this, DHASHIRACHANGE_CONTROLS);
    Label1 = Control<QLabel>(this, "Label1");
    Lchuui = Control<QLabel>(this, "Lchuui");
    // The 消去 warning is drawn in red.
    SetControlColour(Lchuui, QPalette::WindowText, Qt::red);
    groups = FindHashiraGroups(this);
    Ckaishu = Control<QCheckBox>(this, "Ckaishu");
    Bshoukyo = Control<QPushButton>(this, "Bshoukyo");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    CancelBtn = Control<QPushButton>(this, "CancelBtn");
    // Enter sets; Esc is キャンセル and never 消去.
    OKBtn->setDefault(true);
    // Each click writes kaishu into the record at once, before any button is pressed. キャンセル
    // changes only mode, so after it kaishu still holds the last click.
    connect(Ckaishu, &QCheckBox::clicked, this, &ThashiraChangeDlg::CkaishuClick);
    connect(OKBtn, &QPushButton::clicked, this, &ThashiraChangeDlg::OKBtnClick);
    connect(Bshoukyo, &QPushButton::clicked, this, &ThashiraChangeDlg::BshoukyoClick);
    // キャンセル goes through the overridden reject, so it sets the cancel mode like Esc and the close
    // box do.
    connect(CancelBtn, &QPushButton::clicked, this, &ThashiraChangeDlg::reject);
}

// henkou_ is set before exec so that showEvent and the handlers see the record. It is cleared
// after exec returns, so a handler run outside Edit finds null and leaves no record touched.
void ThashiraChangeDlg::Edit(HashiraHenkouRec& h) {
    henkou_ = &h;
    exec();
    henkou_ = nullptr;
}

void ThashiraChangeDlg::showEvent(QShowEvent* event) {
    if (henkou_) {
        const HashiraHenkouRec& h = *henkou_;
        // The leading -1 fills the first field. This dialog has no kind radios, since Label1 says
        // a kind change needs deleting and re-entering.
        ShowHashiraGroups(groups, {-1, h.kanamono, h.desumi, h.zaishu, h.danmenX, h.danmenY, h.rekka});
        // The choices as first shown are kept, so HashiraChangeSettei receives both the shown
        // choices and the final ones when 設定 is pressed.
        shown_ = ReadHashiraGroups(groups);
        // The deletion warning shows only for mode 1.
        Lchuui->setVisible(h.mode == 1);
        Ckaishu->setChecked(h.kaishu == 1);
    }
    // adjustSize runs after Lchuui's visibility changes, so the centring below uses the new size.
    // Without a screen, the window stays where it is.
    adjustSize();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void ThashiraChangeDlg::CkaishuClick() {
    if (henkou_)
        henkou_->kaishu = Ckaishu->isChecked() ? 1 : 0;
}

void ThashiraChangeDlg::OKBtnClick() {
    if (henkou_) {
        // HashiraChangeSettei decides the result in core. kaishu is then written again from the
        // box, and the dialog closes even when no record is set.
        HashiraChangeSettei(*henkou_, shown_, ReadHashiraGroups(groups));
        henkou_->kaishu = Ckaishu->isChecked() ? 1 : 0;
    }
    accept();
}

void ThashiraChangeDlg::BshoukyoClick() {
    if (henkou_)
        henkou_->mode = HASHIRA_HENKOU_SHOUKYO;
    accept();
}

void ThashiraChangeDlg::reject() {
    if (henkou_)
        henkou_->mode = HASHIRA_HENKOU_CANCEL;
    QDialog::reject();
}
