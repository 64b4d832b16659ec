// The groups that both column dialogs share by name (金物仕様, 出隅, 材種・断面, 劣化): their section items, and
// reading and setting them as the values a column stores.
#pragma once

#include <QObject>

#include "editor/InputHashira.h"

class QComboBox;
class QRadioButton;

// The items of the section combos: Cxdanmen's are the sizes, Cydanmen's ＝X方向 and the same sizes.
inline constexpr const char* DANMEN_X_ITEMS = "＜120mm|≧120mm|≧135mm|≧150mm|≧180mm|≧240mm";
inline constexpr const char* DANMEN_Y_ITEMS = "＝X方向|＜120mm|≧120mm|≧135mm|≧150mm|≧180mm|≧240mm";

// The controls of the shared groups, each radio at the index of the value it stands for.
struct HashiraGroups {
    QRadioButton* kanamono[3]; // Rkugi, RVP, Rkokuji
    QRadioButton* desumi[3];   // Rdesumi0, Rdesumi1, Rdesumi2
    QRadioButton* zaishu[3];   // Rsugi, Rhinoki, Rkeyaki
    QRadioButton* rekka[3];    // Rzentai 劣化, Rbubun 部分, Rnashi なし
    QComboBox *Cxdanmen, *Cydanmen;
};

// The shared groups of a form built from a control table that names them.
HashiraGroups FindHashiraGroups(const QObject* form);

// What the groups show; the kind is -1 (neither dialog's shared groups hold it).
HashiraControlsRec ReadHashiraGroups(const HashiraGroups& g);

// Shows the values; a value no control stands for leaves its group with nothing selected.
void ShowHashiraGroups(const HashiraGroups& g, const HashiraControlsRec& values);
