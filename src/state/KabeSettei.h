// The wall tool dialog's settings for the next wall, and the record that carries one wall to the change dialog and
// back.
#pragma once

#include "state/Kinds.h"

// The element choices of the wall tool dialog, kept up to date by its handlers; its controls are restored from them
// each time it shows.
struct KabeSetteiRec {
    int shurui; // KabeKind
    int tairyokunashi;
    int ishou;
    int naigai, sayuu;
    int suji;  // position in the brace list 0..10
    int tanbu; // 0 くぎ打, 1 "1.5", 2 "2.0", 3 規定
    int tasuki;
    int tsuchi;           // row of tsuchiYouso
    int menzai1, menzai2; // rows of menzaiYouso
    int luDoubuchi, rdDoubuchi;
    double sodeHidari, sodeMigi; // m
    double takasa;               // m; 0 = the storey height
    double sujiTakasa, tsuchiTakasa, luTakasa, rdTakasa;
    double omosaValue; // N/㎡
};

// One wall between the wall input and the change dialog: the wall's element fields, its index in
// kabe[curPlan][curFloor] and the dialog's answer.
struct KabeHenkouRec {
    int shurui; // KabeKind
    double takasa;
    int tairyokunashi;
    int ishou;
    int naigai, sayuu;
    int suji, tanbu, tasuki;
    int tsuchi;
    int menzai1, menzai2;
    int luDoubuchi, rdDoubuchi;
    double sodeHidari, sodeMigi;
    double sujiTakasa, tsuchiTakasa, luTakasa, rdTakasa;
    int rekka; // RekkaKind
    int omosa; // KabeOmosaKind
    double omosaValue;
    int index;
    int result; // KabeHenkouResult
    // 1 when OK wrote the wall: OK ends with result 0 also when it refused, and only a stored change may be
    // questioned and taken back.
    int stored;
};

// How the change dialog ended.
enum KabeHenkouResult : int {
    KABE_HENKOU_OK = 0,       // OK, whether or not it stored
    KABE_HENKOU_CANCEL = 1,   // キャンセル or 要素の取得
    KABE_HENKOU_DELETE = 100, // 消去
    KABE_HENKOU_FRONT = 200,  // 手前に表示
};
