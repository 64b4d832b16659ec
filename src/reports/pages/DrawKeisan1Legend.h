// The wall element legend of a planning sheet: which elements the storey's walls use, each as one key, and the
// symbol, name and strength shown beside each key's sample.
#pragma once

#include <string>
#include <vector>

struct Document;
struct Model;

// At most this many keys per storey; the walls past the last one add nothing.
constexpr int LEGEND_KEYS_MAX = 16;

// Keys: 1 a wall whose brace, mud wall and faces are all 不明; 2 a face of 不明 (only with shindanHou 3);
// suji × 8 + tanbu × 2 + tasuki (16..87) a brace; tsuchi × 128 a mud wall; row × 2048 a face material.
constexpr int LEGEND_KEY_UNKNOWN = 1;
constexpr int LEGEND_KEY_UNKNOWN_FACE = 2;
constexpr int LEGEND_KEY_MUD = 128;
constexpr int LEGEND_KEY_FACE = 2048;

// The keys of the walls of storey floor of plan, in wall order and then sorted ascending.
std::vector<int> KabeLegendKeys(const Document& doc, int plan, int floor);

// What a key names: the brace (list index, end fixing, one-way or crossed), the mud-wall row or the face row;
// -1 where the key names none.
struct LegendElement {
    int suji = -1, tanbu = 0, tasuki = 0;
    int tsuchi = -1;
    int menzai = -1;
};
LegendElement LegendElementOf(int key);

// The texts beside a sample; the strength is 0 where nothing is to be printed.
struct LegendEntryText {
    std::u16string symbol, name;
    double strength;
};
// A row outside its table gives an empty symbol, no name and no strength.
LegendEntryText LegendEntryTextOf(const Model& m, int key);
