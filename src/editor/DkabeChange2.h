// What the wall change dialog decides: OK with its refusal and brace question, 消去, 手前に表示, キャンセル,
// 要素の取得 and 要素の貼付, and the base strength it shows, over plain records of its controls.
#pragma once

#include "state/KabeSettei.h"

struct Document;
struct EditorState;
class Prompter;
class MainWindowPort;

// The values the dialog stands for: a field whose control reads now as it read when the dialog was shown keeps the
// wall's value, so a stored row the lists cannot show and a height finer than two decimals survive OK.
KabeHenkouRec KabeControlsMerged(const KabeHenkouRec& wall, const KabeHenkouRec& atShow, const KabeHenkouRec& now);

// OK: takes the element fields of controls into kabeHenkou (the weight and the index stay), refuses a brace or mud
// wall in a full opening, asks before a brace in a window or door wall, else takes one undo step and writes the
// wall. result 0 in every case; stored 1 when the wall was written.
void KabeChangeOK(Document& doc, Prompter& ask, MainWindowPort& window, const KabeHenkouRec& controls);
// 消去 and 手前に表示: one undo step, result 100 or 200; the wall input deletes or moves the wall.
void KabeChangeDelete(Document& doc, MainWindowPort& window);
void KabeChangeFront(Document& doc, MainWindowPort& window);
// キャンセル: result 1.
void KabeChangeCancel(EditorState& e);
// 要素の取得: the elements of controls into the tool dialog's settings (not 耐力無, not the furring); result 1.
void KabeGetElements(EditorState& e, const KabeHenkouRec& controls);
// 要素の貼付: controls with the tool dialog's settings put in; the furring, 耐力無 and the weight stay.
KabeHenkouRec KabePasteElements(const EditorState& e, KabeHenkouRec controls);

// 基準耐力 and 基準剛性 of controls on the wall kabeHenkou.index of the plan on screen, with its effective length
// from the last repaint; 0 for an index outside the floor's walls.
double KabeChangeStrength(const Document& doc, const KabeHenkouRec& controls);
double KabeChangeStiffness(const Document& doc, const KabeHenkouRec& controls);
