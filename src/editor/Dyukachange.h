// The roof/floor change dialog's decisions: what it shows of a region entered again, and what its 設定 and 消去
// leave in the exchange record.
#pragma once

#include "platform/MainWindowPort.h"

struct Document;
class Prompter;

enum YukaHenkouResult : int {
    YUKA_HENKOU_STORE = 0,   // 設定: store the exchanged fields into the region
    YUKA_HENKOU_CANCEL = 1,  // キャンセル, Esc, or a refused change
    YUKA_HENKOU_DELETE = 100 // 消去
};

// `yukaHenkou`: the region under change and the dialog's answer.
struct YukaHenkouRec {
    int index;  // of the region in its table of curPlan/curFloor
    int result; // YukaHenkouResult
    int shape;  // 0 rectangle, 1 triangle
    int shiyou; // YukaKind
    int gaishu;
    int omosa;
    double kaju;
    double omosaValue;
    double koubai;
    double tsuika;
};

// What the dialog shows when it opens: the item of the kind box (-1: none, for a kind the box has no line for),
// the check of 外周壁に囲まれない部分 and the note on the 最大矩形 of the floor on screen.
struct YukachangeShown {
    int item;
    bool gaishu;
    LabelState chuui;
};
YukachangeShown YukachangeShow(const Document& doc, const YukaHenkouRec& h);

// 設定 with the kind box at item (-1: no selection) and the check gaishu. A 最大矩形 can neither be made nor changed
// here: the refusal is told and the result is cancel. Otherwise one undo step and the result store. The kind stays
// when the item is the one shown or none; another item takes its kind from the weight row of the region's own
// kind. The loads and the slope go back as they came, as no control edits them.
void YukachangeOK(Document& doc, MainWindowPort& port, Prompter& q, YukaHenkouRec& h, int item, bool gaishu);

// 消去: one undo step and the result delete.
void YukachangeShoukyo(Document& doc, MainWindowPort& port, YukaHenkouRec& h);

// The note of the region dialogs for a plan and floor: "最大矩形入力済" in black when it has a 最大矩形 rectangle,
// else "最大矩形未入力" in red.
LabelState YukaChuui(const Document& doc, int plan, int floor);
