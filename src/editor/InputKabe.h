// The wall input of mode 壁: a new wall from the tool dialog's choices with its checks and questions, or an existing
// wall through the change dialog (change, delete, bring to the front).
#pragma once

#include "state/KabeSettei.h"
#include "state/Model.h"

struct Document;
class DialogPort;
class MainWindowPort;

// A wall's element fields as the change dialog carries them (index, result and stored 0), and back into a wall
// (end points and yobi stay).
KabeHenkouRec KabeHenkouOf(const KabeRec& w);
void FillKabeElements(KabeRec& w, const KabeHenkouRec& h);

// The brace row that decides whether a brace is for the diagnosis only: 3 (15x90), 5 (30x90 くぎ打), 7 (45x90
// くぎ打), 12 (方杖添無), else 0.
int SujiShindanRow(int suji, int tanbu);

// The wall from grid point (x1, y1) to (x2, y2), in click order. 1 when the model changed (or the change dialog
// closed without a refusal), 0 when refused or declined. The new wall's fields come from the window's tool dialog,
// a change goes through the change dialog of dialogs.
int InputKabe(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2);
