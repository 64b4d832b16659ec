// The plan copy dialog's decisions: which radios it offers for the plan on screen, the arguments of its OK, and its
// three actions (copy or swap, empty the floor, strip the wall elements), with their questions and undo handling.
#pragma once

struct Document;
class MainWindowPort;
class Prompter;

// The radios of 編集先 (Rd0..Rd2) and 編集元 (Rs0..Rs2), and 編集方法 (Rmc copy / Rmp swap), as set when the dialog
// is shown. Only the current plan can be the destination, and never the source.
struct DcopyRadiosRec {
    bool destEnabled[3];
    int dest;
    bool srcEnabled[3];
    int src;
    bool swap;
};
DcopyRadiosRec DcopyRadios(int curPlan);

// What the user chose: the plans, the method, CheckBox1 (階数・重さ・面積も編集する) and the floor boxes by floor
// (floors[0] is Ck1 １階, floors[2] is Ck3 3階).
struct DcopyChoiceRec {
    int src;
    int dest;
    bool swap;
    bool planValues;
    bool floors[3];
};

// The arguments of CopySlotData for a choice: mode 0..3 (swap adds 1, elements only adds 2) and the floor mask.
struct DcopyArgsRec {
    int src;
    int dest;
    int mode;
    int floorMask;
};
DcopyArgsRec DcopyArgs(const DcopyChoiceRec& choice);

// OK: copies or swaps as one step of the undo ring, which takes back the other plan of a swap and the plan-level
// values with the destination, and sets modified.
void DcopyOK(Document& doc, MainWindowPort& port, const DcopyChoiceRec& choice);

// データ削除 and 壁耐力要素削除: ask, and only on はい take a snapshot, empty the current floor (or strip its walls)
// and set modified. They act on curFloor whatever the floor boxes say. Return whether anything was done.
bool DcopyDeleteFloor(Document& doc, MainWindowPort& port, Prompter& prompter);
bool DcopyDeleteYouso(Document& doc, MainWindowPort& port, Prompter& prompter);
