// Retrofit marks 改修箇所: what each wall of a retrofit plan changes against the wall of the current state with
// the same end points, the cautions 改修注意 on changed walls, and the reinforcement numbers 補強No. of the plan on
// screen. The three words live in the wall's calculation record (block KABE_CASE_BOTH).
#pragma once

struct Model;
struct Overview;
struct EvalResults;
struct StrengthResults;

// Bits of kaishuFlag: what differs from the matching wall of the current state.
enum KaishuFlag {
    KAISHU_SETSUGOU = 0x01, // joint class 接合部仕様
    KAISHU_SUJI = 0x02, // brace, its end fixing, one-way or cross, mud wall; or a one-way brace leaning the other way
    KAISHU_MENZAI1 = 0x04, // face material of the first face (左上)
    KAISHU_MENZAI2 = 0x08, // face material of the second face (右下)
    KAISHU_KISO = 0x10,    // foundation under the wall
    KAISHU_REKKA = 0x20,   // deterioration
    KAISHU_SHURUI = 0x40,  // opening kind
    KAISHU_NEW = 0xff,     // the whole word: the current state has no wall with these end points
};

// Bits of kaishuChuui.
enum KaishuChuui {
    CHUUI_NO_COLUMNS_BELOW = 0x01, // a changed upper-floor wall without a column of the floor below at both ends
    CHUUI_LINE_SHARE = 0x02,       // an upper-floor wall on a grid line with a larger share of Qr than below
    CHUUI_LONG_BRACE = 0x04,       // a changed wall with a heavy brace fixed by "2.0" hardware, longer than 1.5 m
    CHUUI_PULL_OUT = 0x08,         // a changed first-floor wall ending at a column that needs more than (へ)
};

// The caution step of the scores, for the plan on screen when it is a retrofit plan: clears the cautions of its
// walls and sets CHUUI_LINE_SHARE from the grid-line shares of Qr of this calculation.
void SetKaishuCautions(const Model& m, int plan, StrengthResults& r);

// The last step of the calculation: the change words and the other cautions of both retrofit plans, then the
// reinforcement numbers of the plan on screen.
void MarkKaishu(const Model& m, const Overview& o, int plan, const EvalResults& ev, StrengthResults& r);
