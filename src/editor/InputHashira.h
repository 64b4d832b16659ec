// Column input: a new column from the tool dialog's choices, with the partner of a through column on the floor it
// spans, or the change dialog of the column that stands at the point.
#pragma once

struct Document;
struct HashiraHenkouRec;
class DialogPort;
class MainWindowPort;

// The controls of a column dialog as the input reads them: the value of each radio group, -1 when none of its radios
// is selected; the item index of each section combo, -1 when it shows none. The change dialog has no kind.
struct HashiraControlsRec {
    int shurui; // HashiraKind
    int kanamono;
    int desumi;
    int zaishu;
    int danmenX;
    int danmenY;
    int rekka; // RekkaKind
};

// The floor that a through column of kind shurui entered on floor also stands on; -1 for a 管柱 and for a kind
// that cannot stand on that floor.
int PartnerFloor(int shurui, int floor);

// The column at grid point (x, y) of curPlan/curFloor. Where none stands, a new one from tool; where one stands,
// the change dialog of dialogs for it. Each change takes one undo step. 1 when the input ended normally; 0 when the
// floor holds MAX_HASHIRA columns, or when the partner floor of a through column does (it stays as a 管柱).
int InputHashira(Document& doc, MainWindowPort& port, DialogPort& dialogs, const HashiraControlsRec& tool, int x,
                 int y);

// 設定 of the change dialog: mode SETTEI, and every field whose control the user changed since the dialog showed
// takes the control's value; the others keep what the column holds, also a value no control can show.
void HashiraChangeSettei(HashiraHenkouRec& h, const HashiraControlsRec& shown, const HashiraControlsRec& now);
