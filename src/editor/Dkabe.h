// The wall tool dialog's lists: the face, brace and mud items from the live element library, the fitting items, and
// the brace rows the list offers.
#pragma once

#include <array>
#include <string>

#include "state/Library.h"

struct Model;

constexpr int SUJI_COMBO_COUNT = 11;
constexpr int TSUCHI_COMBO_COUNT = 10;
constexpr int ISHOU_COMBO_COUNT = 12;

// The sujiYouso rows of the brace list; rows 5 and 7, the nailed variants, come with the end fixing くぎ打.
inline constexpr int SUJI_COMBO_ROWS[SUJI_COMBO_COUNT] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12};

// The fitting symbols 建具, by KabeRec ishou.
inline constexpr const char* ISHOU_ITEMS[ISHOU_COMBO_COUNT] = {"簡易表示", "引き違い",   "１本引き", "４本引違",
                                                               "３本引き", "片開き",     "両開き",   "片折れ戸",
                                                               "両折れ戸", "スクリーン", "出窓2",    "出窓4"};

// The item texts (UTF-8) of the face, brace and mud lists as the library names them now.
struct KabeComboItems {
    std::array<std::string, MENZAI_COMBO_COUNT> menzai; // symbol, a blank, name of menzaiYouso[menzaiJun[k]]
    std::array<std::string, SUJI_COMBO_COUNT> suji;     // names of the SUJI_COMBO_ROWS
    std::array<std::string, TSUCHI_COMBO_COUNT> tsuchi; // names of tsuchiYouso rows 0..9
};
KabeComboItems KabeItems(const Model& m);
