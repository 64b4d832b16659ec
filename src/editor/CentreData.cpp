// Recentring of the data on the grid.
#include "editor/CentreData.h"

#include <cmath>

#include "model/GridPoints.h"
#include "editor/Undo.h"
#include "platform/Prompter.h"
#include "state/Document.h"

namespace {

// Whole lines to shift by: the lines from one end of the grid that the distance d covers, at least one.
int LineShift(const double (&line)[GRID_LINES], double d) {
    int s = 0;
    if (d >= 0) {
        while (s < GRID_LINES && line[s] - line[0] <= d)
            ++s;
        return s;
    }
    while (s < GRID_LINES && line[GRID_LINES - 1 - s] - line[GRID_LINES - 1] >= d)
        ++s;
    return -s;
}

// Moves the lines by s places, filling the freed end with main lines one module apart, then puts line 0 at 0.
void ShiftLines(double (&line)[GRID_LINES], int (&kind)[GRID_LINES], int s, double module) {
    if (s > 0) {
        for (int j = GRID_LINES - 1; j >= s; --j) {
            line[j] = line[j - s];
            kind[j] = kind[j - s];
        }
        for (int j = s - 1; j >= 0; --j) {
            line[j] = line[j + 1] - module;
            kind[j] = TOORISHIN_MAIN;
        }
    } else if (s < 0) {
        for (int j = 0; j <= GRID_LINES - 1 + s; ++j) {
            line[j] = line[j - s];
            kind[j] = kind[j - s];
        }
        for (int j = GRID_LINES + s; j < GRID_LINES; ++j) {
            line[j] = line[j - 1] + module;
            kind[j] = TOORISHIN_MAIN;
        }
    }
    const double first = line[0];
    for (double& v : line)
        v -= first;
}

} // namespace

int CentreData(Document& doc, MainWindowPort& port, Prompter& prompter, const int (&range)[4]) {
    Model& m = doc.model;
    const int minX = range[0], maxX = range[1], minY = range[2], maxY = range[3];
    auto inGrid = [](int i) { return i >= 0 && i < GRID_LINES; };
    if (!inGrid(minX) || !inGrid(maxX) || !inGrid(minY) || !inGrid(maxY))
        return 0;
    const double cx = (m.toorishinX[maxX] + m.toorishinX[minX]) / 2;
    const double cy = (m.toorishinY[maxY] + m.toorishinY[minY]) / 2;
    const double gx = (m.toorishinX[0] + m.toorishinX[GRID_LINES - 1]) / 2;
    const double gy = (m.toorishinY[0] + m.toorishinY[GRID_LINES - 1]) / 2;
    if (std::fabs(cx - gx) < 2 && std::fabs(cy - gy) < 2)
        return 0;
    if (prompter.Ask(
            "データ位置が偏っています。中央付近に移動しますか？\n\n移動する --- はい\n\nそのまま続ける --- いいえ"
            "\n\n注）'はい'で表示位置がずれる場合は、\n\n   読み直して'いいえ'を押して下さい。",
            "データ位置の問い合わせ", PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return 0;
    const int sx = LineShift(m.toorishinX, gx - cx);
    const int sy = LineShift(m.toorishinY, gy - cy);
    // Every index of the three plans must stay on the grid, not only those of the extent: gables, beams, 床仕様
    // regions, texts and free lines lie outside it.
    bool fits = minX + sx >= 0 && maxX + sx < GRID_LINES && minY + sy >= 0 && maxY + sy < GRID_LINES;
    ForEachPlanPoint(m, [&](int& x, int& y) {
        if (!inGrid(x + sx) || !inGrid(y + sy))
            fits = false;
    });
    if (!fits) {
        prompter.Ask("データの範囲が大き過ぎて位置の移動が出来ません。\n\n移動しないで続けます。", "データ移動不可",
                     PromptIcon::Error, PromptButtons::Ok);
        return 0;
    }
    ShiftLines(m.toorishinX, m.toorishinXKind, sx, m.module);
    ShiftLines(m.toorishinY, m.toorishinYKind, sy, m.module);
    ForEachPlanPoint(m, [&](int& x, int& y) {
        x += sx;
        y += sy;
    });
    ClearUndo(doc, port);
    return 1;
}
