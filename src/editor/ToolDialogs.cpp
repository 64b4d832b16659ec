// Hiding, showing and first placement of the tool dialogs.
#include "editor/ToolDialogs.h"

#include "model/GridPoints.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Kinds.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

// toolPlaced's entry of each mode's dialog (-1: no dialog).
constexpr int PLACED_SLOT[INPUT_MODE_COUNT] = {
    1,  // 通り芯
    0,  // 柱
    2,  // 壁
    6,  // 屋根床等
    7,  // 屋根床仕様
    3,  // 文字
    4,  // 基礎
    5,  // 自由線
    -1, // 梁等 has no dialog
    8,  // 矢切等
};

// Gaps between a dialog and the edges of the plan view; below the top it leaves the first row of the plan free.
constexpr int EDGE_GAP = 15;
constexpr int TOP_GAP = 30;
// What is drawn around an element's points: column discs and wall labels, and around a text its letters and the
// north mark's circle of one metre with its 北.
constexpr double ELEMENT_ROOM_M = 0.3;
constexpr double TEXT_ROOM_M = 0.8;
// The grid names: circles of 15 px two metres below the lowest and left of the left-most used line, the dimension
// chains between them and the lines.
constexpr int NAME_CIRCLE_PX = 15;

// A text (a room name, the north mark) says more per pixel than a wall or a region: covering it costs this many
// times its area, so that a dialog covers a text only where every corner would.
constexpr int TEXT_WEIGHT = 10;

struct Box {
    int left, top, right, bottom; // right and bottom exclusive
    int weight = 1;
};

long long Overlap(const Box& a, const Box& b) {
    const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// What the plan view draws of the plan on screen, every floor, as boxes in screen pixels: each element with the room
// its drawing takes, and the bands of the grid names. Beams, gables and kind-12 records are never drawn.
std::vector<Box> DrawnBoxes(const Model& m, const EditorState& e, const GridState& g, const ToolDialogFrameRec& f) {
    std::vector<Box> boxes;
    const double ppm = e.pixPerMetre;
    auto box = [&](double x1, double y1, double x2, double y2, double roomPx, int weight = 1) {
        boxes.push_back(Box{f.sheetLeft + static_cast<int>(std::min(x1, x2) * ppm - roomPx),
                            f.sheetTop + static_cast<int>(std::min(y1, y2) * ppm - roomPx),
                            f.sheetLeft + static_cast<int>(std::max(x1, x2) * ppm + roomPx),
                            f.sheetTop + static_cast<int>(std::max(y1, y2) * ppm + roomPx), weight});
    };
    const int p = e.curPlan;
    if (p >= 0 && p < PLAN_COUNT)
        ForEachKind(m, [&](auto kind) {
            using Rec = std::remove_cv_t<std::remove_reference_t<decltype(kind.table[0][0][0])>>;
            if constexpr (!std::is_same_v<Rec, HariRec> && !std::is_same_v<Rec, YagiriRec> &&
                          !std::is_same_v<Rec, SenbunRec>) {
                constexpr bool text = std::is_same_v<Rec, MojiRec>;
                const double room = (text ? TEXT_ROOM_M : ELEMENT_ROOM_M) * ppm;
                for (int fl = 0; fl < MAX_FLOORS; ++fl)
                    for (int i = 0; i < std::min(kind.count[p][fl], kind.capacity); ++i) {
                        Rec rec = kind.table[p][fl][i];
                        int minX = GRID_LINES, maxX = -1, minY = GRID_LINES, maxY = -1;
                        ForEachPoint(rec, [&](int x, int y) {
                            minX = std::min(minX, x), maxX = std::max(maxX, x);
                            minY = std::min(minY, y), maxY = std::max(maxY, y);
                        });
                        if (minX >= 0 && maxX < GRID_LINES && minY >= 0 && maxY < GRID_LINES)
                            box(m.toorishinX[minX], m.toorishinY[minY], m.toorishinX[maxX], m.toorishinY[maxY], room,
                                text ? TEXT_WEIGHT : 1);
                    }
            }
        });
    const int minX = g.dataRange[0], maxX = g.dataRange[1], minY = g.dataRange[2], maxY = g.dataRange[3];
    if (0 <= minX && minX < maxX && maxX < GRID_LINES && 0 <= minY && minY < maxY && maxY < GRID_LINES) {
        const double c = NAME_CIRCLE_PX;
        box(m.toorishinX[minX], m.toorishinY[maxY] + 1, m.toorishinX[maxX], m.toorishinY[maxY] + 2 + c / ppm, c);
        box(m.toorishinX[minX] - 2 - c / ppm, m.toorishinY[minY], m.toorishinX[minX] - 1, m.toorishinY[maxY], c);
    }
    return boxes;
}

} // namespace

ToolDialogSteps ShowToolDialogSteps(EditorState& e) {
    e.hashiraSettei.shurui = HASHIRA_KUDA;
    ToolDialogSteps steps{};
    for (InputMode mode : TOOL_DIALOG_HIDE_ORDER)
        if (mode != e.inputMode)
            steps.hide[steps.hideCount++] = mode;
    const bool hasDialog = e.inputMode >= 0 && e.inputMode < INPUT_MODE_COUNT && PLACED_SLOT[e.inputMode] >= 0;
    steps.show = hasDialog ? e.inputMode : MODE_NONE;
    return steps;
}

bool PlaceToolDialog(const Model& m, EditorState& e, const GridState& g, int mode, const ToolDialogFrameRec& f,
                     int& left, int& top) {
    if (mode < 0 || mode >= INPUT_MODE_COUNT || PLACED_SLOT[mode] < 0)
        return false;
    int& placed = e.toolPlaced[PLACED_SLOT[mode]];
    if (placed)
        return false;
    const std::vector<Box> drawn = DrawnBoxes(m, e, g, f);
    const int right = f.viewLeft + f.viewWidth - f.dialogWidth - EDGE_GAP;
    const int lower = f.viewTop + f.viewHeight - f.dialogHeight - EDGE_GAP;
    const int leftEdge = f.viewLeft + EDGE_GAP;
    const int upper = f.viewTop + TOP_GAP;
    // The designed place first: on a tie it wins; then along the panel's edge, then the far side.
    const int corners[4][2] = {{right, upper}, {right, lower}, {leftEdge, upper}, {leftEdge, lower}};
    long long least = -1;
    for (const auto& c : corners) {
        const Box dialog{c[0], c[1], c[0] + f.dialogWidth, c[1] + f.dialogHeight};
        long long covered = 0;
        for (const Box& b : drawn)
            covered += Overlap(dialog, b) * b.weight;
        if (least < 0 || covered < least) {
            least = covered;
            left = c[0];
            top = c[1];
        }
    }
    placed = 1;
    return true;
}
