// The brace row table.
#include "plan/BraceRow.h"

namespace {

// By brace list index 2..10: the row and colour when the end fixing is weaker than the size needs, the row and
// colour otherwise, and the strongest end fixing that still counts as weak (-1: none does).
struct BraceRowLine {
    int weakRow, weakColour;
    int row, colour;
    int weakUpTo;
};

constexpr BraceRowLine BRACE_ROWS[9] = {
    {2, 0, 2, 0, -1},     // 2 鉄筋9mmφ
    {3, 1, 3, 1, -1},     // 3 15x90
    {5, 3, 4, 2, 0},      // 4 30x90: weak when nailed
    {7, 5, 6, 4, 1},      // 5 45x90: weak up to 金物1.5
    {8, 7, 8, 6, 2},      // 6 90x90: weak up to 金物2.0, one row for both
    {9, 8, 9, 8, -1},     // 7 その他１
    {10, 9, 10, 9, -1},   // 8 その他２
    {11, 10, 11, 10, -1}, // 9 方杖 添柱付き
    {12, 10, 12, 10, -1}, // 10 方杖 添柱無し
};

} // namespace

BraceRowRec BraceRowOf(int suji, int tanbu) {
    if (suji == 0 || suji == 1)
        return {suji, false, -1};
    if (suji < 2 || suji > 10)
        return {-1, false, -1};
    const BraceRowLine& line = BRACE_ROWS[suji - 2];
    const bool weak = tanbu >= 0 && tanbu <= line.weakUpTo;
    const bool drawn = tanbu >= 0 && tanbu <= 3;
    return {weak ? line.weakRow : line.row, weak, drawn ? (weak ? line.weakColour : line.colour) : -1};
}
