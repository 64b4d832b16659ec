// The column tool dialog's form.
#include "editor/ui/Dhashira.h"

#include <QRadioButton>

#include "platform/qt/FormBuilder.h"
#include "state/Kinds.h"

namespace {

using K = ControlKind;

// Each row names its parent by object name, and here every group row comes before its children.
// The CHECKED rows set the first-show choices: 管柱, <３kN, 自動 and なし; no wood radio is checked. The
// HIDDEN groups are still built, and Choices still reads them.
const ControlRow DHASHIRA_CONTROLS[] = {
    {"Gshurui", K::Group, "柱の種類", "", PLAIN, {0, 0}},
    {"Rkuda", K::Radio, "管柱", "Gshurui", CHECKED, {0, 0}},
    {"Rtoushi", K::Radio, "通し柱(1-2)", "Gshurui", PLAIN, {1, 0}},
    {"Rtoushi2", K::Radio, "通し柱(2-3)", "Gshurui", PLAIN, {2, 0}},
    {"Gkanamono", K::Group, "金物仕様", "", PLAIN, {1, 0}},
    {"Rkugi", K::Radio, "<３kN", "Gkanamono", CHECKED, {0, 0}},
    {"RVP", K::Radio, "≧３kN", "Gkanamono", PLAIN, {1, 0}},
    {"Rkokuji", K::Radio, "告示", "Gkanamono", PLAIN, {2, 0}},
    {"Gdesumi", K::Group, "出隅判定", "", HIDDEN, {2, 0}},
    {"Rdesumi0", K::Radio, "自動", "Gdesumi", CHECKED, {0, 0}},
    {"Rdesumi1", K::Radio, "出隅柱", "Gdesumi", PLAIN, {1, 0}},
    {"Rdesumi2", K::Radio, "一般柱", "Gdesumi", PLAIN, {2, 0}},
    {"Gzaishu", K::Group, "材種・断面（方法２のみ必要）", "", HIDDEN, {3, 0}},
    {"Rsugi", K::Radio, "スギ", "Gzaishu", PLAIN, {0, 0}},
    {"Rhinoki", K::Radio, "ヒノキ", "Gzaishu", PLAIN, {0, 1}},
    {"Rkeyaki", K::Radio, "ケヤキ", "Gzaishu", PLAIN, {0, 2}},
    {"", K::Label, "柱の小径", "Gzaishu", PLAIN, {1, 0}},
    {"", K::Label, "X方向", "Gzaishu", PLAIN, {2, 0}},
    {"Cxdanmen", K::Combo, DANMEN_X_ITEMS, "Gzaishu", PLAIN, {2, 1, 1, 2}},
    {"", K::Label, "Y方向", "Gzaishu", PLAIN, {3, 0}},
    {"Cydanmen", K::Combo, DANMEN_Y_ITEMS, "Gzaishu", PLAIN, {3, 1, 1, 2}},
    {"Grekka", K::Group, "劣化", "", HIDDEN, {4, 0}},
    {"Rzentai", K::Radio, "劣化", "Grekka", PLAIN, {0, 0}},
    {"Rbubun", K::Radio, "部分", "Grekka", PLAIN, {0, 1}},
    {"Rnashi", K::Radio, "なし", "Grekka", CHECKED, {0, 2}},
};

} // namespace

TDhashiraDlg::TDhashiraDlg(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DhashiraDlg"));
    setWindowTitle(QString::fromUtf8("柱の設定"));
    BuildControls(this, DHASHIRA_CONTROLS);
    // Only the three kind radios are kept as members. Every other group is reached through groups.
    Rkuda = Control<QRadioButton>(this, "Rkuda");
    Rtoushi = Control<QRadioButton>(this, "Rtoushi");
    Rtoushi2 = Control<QRadioButton>(this, "Rtoushi2");
    // Must run after BuildControls, because the controls it finds exist only from then on.
    groups = FindHashiraGroups(this);
    resize(140, 200);
}

HashiraControlsRec TDhashiraDlg::Choices() const {
    // ReadHashiraGroups fills every field. The kind is then overwritten from the kind radios,
    // which are not part of groups.
    HashiraControlsRec c = ReadHashiraGroups(groups);
    QRadioButton* const kinds[] = {Rkuda, Rtoushi, Rtoushi2};
    const int kind = CheckedRadio(kinds);
    // The radio index is offset from HASHIRA_KUDA, so the kinds array must follow the order of the
    // kind constants. For example, with Rtoushi checked, CheckedRadio gives 1 and shurui becomes
    // HASHIRA_KUDA + 1. With nothing checked the kind is -1.
    c.shurui = kind < 0 ? -1 : HASHIRA_KUDA + kind;
    return c;
}
