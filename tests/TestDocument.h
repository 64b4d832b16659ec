// A document as the program has it after start-up, for tests.
#pragma once

#include "model/Document.h"
#include "model/Reset.h"
#include "platform/MainWindowPort.h"

inline KabeRec Wall(int x1, int y1, int x2, int y2, int yobi = 0) {
    KabeRec k{};
    k.yobi = yobi;
    k.x1 = x1;
    k.y1 = y1;
    k.x2 = x2;
    k.y2 = y2;
    return k;
}
