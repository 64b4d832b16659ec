// The element controls both wall dialogs share: their control rows, their lists from the live library, and a wall's
// fields into and out of them.
#pragma once

#include <QObject>
#include <vector>

#include "platform/qt/FormBuilder.h"
#include "state/KabeSettei.h"

struct Model;

// The groups 壁の種類, 表示, 左上面材, 右下面材, 土壁, 筋かい and 劣化 with their controls. tool: the wall tool
// dialog's form (the four element groups start hidden); else the change dialog's.
std::vector<ControlRow> KabeElementRows(bool tool);

// Rebuilds the face, brace and mud lists from the library.
void LoadKabeItems(QObject* form, const Model& m);
// Puts the fields of h into the controls, sleeves and heights as "%5.2f"; a row outside its list shows empty.
// withWallOnly: also 耐力無 and the furring, which the tool dialog's show and 要素の貼付 leave alone.
void ShowKabeControls(QObject* form, const KabeHenkouRec& h, bool withWallOnly);
// The fields the controls show; texts that are no number read as 0. index, result, stored, the weight 0.
KabeHenkouRec ReadKabeControls(const QObject* form);
// Enables or disables the fitting controls (建具, the sleeves and the flips).
void EnableFitting(QObject* form, bool enabled);
// 無開口: no fitting: 簡易表示, no flips, sleeves "0.00", all disabled.
void ClearFitting(QObject* form);
