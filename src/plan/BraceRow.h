// Which library row stands for a wall's brace (筋かい): the brace list index and its end fixing (端部) pick the
// sujiYouso row whose symbol, name and strength are shown, whether the symbol is starred, and the brace colour.
#pragma once

struct BraceRowRec {
    int row;      // sujiYouso row; -1 for a list index outside 0..10
    bool starred; // the end fixing is weaker than the size needs: the symbol carries "*"
    int colour;   // brace colour entry 0..10 (palette row PAL_BRACE + entry); -1 where no brace is drawn
};

// suji: the brace list index 0 無し, 1 不明, 2..10; tanbu: end fixing 0 くぎ打, 1 金物1.5, 2 金物2.0, 3 金物告示.
// Indices 0 and 1 keep their own row and draw no brace; an end fixing outside 0..3 draws no brace either.
BraceRowRec BraceRowOf(int suji, int tanbu);
