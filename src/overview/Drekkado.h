// The deterioration view without its form: the rows of the published table, and what the view shows of the
// committed points.
#pragma once

#include <span>
#include <string>

#include "state/Overview.h"

// One printed row of the table: its item and its three texts ("" where the row above runs on).
struct DrekkadoRow {
    int item;            // RekkaKoumoku
    const char* bui;     // 部位
    const char* zairyou; // 材料、部材等
    const char* jishou;  // 劣化事象
};
std::span<const DrekkadoRow> DrekkadoRows();

// The view's fixed texts.
struct DrekkadoTexts {
    const char *caption, *bui, *zairyou, *jishou, *sonzai, *rekka, *goukei, *keisuuTitle, *keisuuFormula, *note;
};
const DrekkadoTexts& DrekkadoText();

// The boxes of one item: 存在点数 checked when the part exists; 劣化点数 shown only then, checked when deteriorated.
struct DrekkadoItem {
    bool sonzai;
    bool rekkaShown;
    bool rekka;
};

struct DrekkadoView {
    DrekkadoItem items[REKKA_KOUMOKU_COUNT];
    std::string rssum, rrsum; // the sums, "%3i"
    std::string rekkakeisu;   // the factor, "%5.2f"; "-.--" when the existence sum is 0 or less
};

// What the view shows of the committed points; keeps the factor it shows in rekkadoView.
DrekkadoView DrekkadoViewOf(Overview& o);
