// Grid line insert, re-spacing and delete, the module change and the turn of the building.
#include "editor/GridEdit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <utility>

#include "editor/InputMode.h"
#include "model/Document.h"
#include "model/GridPoints.h"
#include "model/ModelIndex.h"
#include "model/Undo.h"
#include "platform/DialogPort.h"
#include "platform/Number.h"
#include "platform/Prompter.h"

namespace {

constexpr int LAST_LINE = GRID_LINES - 1;
// Re-spacing moves the part of the grid on the side of the interval nearer to its end.
constexpr int RESPACE_SPLIT = 100;

constexpr const char* CHECK_CAPTION = "入力値確認";
constexpr const char* DATA_CAPTION = "データ確認";
constexpr const char* TOO_LARGE =
    "入力値が大きすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
constexpr const char* TOO_SMALL =
    "入力値が小さすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";

constexpr AxisForm AXIS_FORMS[4] = {
    {"Ｘ座標追加", "追加前の軸間距離　　＝", "新軸の左側からの距離＝", "マイナス値は右側からの距離↑", "追加", true},
    {"Ｘ座標変更", "変更前の軸間距離　　＝", "変更後の軸間距離　　＝", "マイナス値は無効", "変更", false},
    {"Ｙ座標追加", "追加前の軸間距離　　＝", "新軸の下からの距離　＝", "　マイナス値は上からの距離↑", "追加", true},
    {"Ｙ座標変更", "変更前の軸間距離　　＝", "変更後の軸間距離　　＝", "マイナス値は無効", "変更", false},
};

constexpr double AXIS_FRACTIONS[10] = {0.83333333,  0.66666666,  0.5,  0.33333333,  0.16666666,
                                       -0.16666666, -0.33333333, -0.5, -0.66666666, -0.83333333};

bool IsX(int mode) {
    return mode == TOORISHIN_X_ADD || mode == TOORISHIN_X_CHANGE;
}
bool IsInsert(int mode) {
    return mode == TOORISHIN_X_ADD || mode == TOORISHIN_Y_ADD;
}

// The grid lines of one direction and the index field of a record point that counts them.
struct Axis {
    double (&line)[GRID_LINES];
    int (&kind)[GRID_LINES];
    bool x;
};
Axis XAxis(Model& m) {
    return {m.toorishinX, m.toorishinXKind, true};
}
Axis YAxis(Model& m) {
    return {m.toorishinY, m.toorishinYKind, false};
}

// Calls f(index) for the index field of every plan point along the axis.
template <class F> void ForEachIndex(Model& m, bool x, F&& f) {
    ForEachPlanPoint(m, [&](int& px, int& py) { f(x ? px : py); });
}

bool LineUsed(Model& m, bool x, int i) {
    bool used = false;
    ForEachIndex(m, x, [&](int& v) { used = used || v == i; });
    return used;
}

void Inform(Prompter& prompter, const char* text, const char* caption) {
    prompter.Ask(text, caption, PromptIcon::Information, PromptButtons::Ok);
}
// A correction question: はい means the user corrects the value, so the edit stops.
bool Corrects(Prompter& prompter, const char* text) {
    return prompter.Ask(text, CHECK_CAPTION, PromptIcon::Information, PromptButtons::YesNo) == PromptAnswer::Yes;
}

// The checks of the typed value, in their order; false when the value is refused or the user corrects it. A negative
// insert distance is measured from the far line and comes back converted.
bool CheckedValue(Prompter& prompter, int mode, double gap, double& v) {
    const bool insert = IsInsert(mode);
    if (v == 0) {
        Inform(prompter, "入力値（＝０ or 空白）は無効です。", CHECK_CAPTION);
        return false;
    }
    if (insert && v < 0)
        v = gap + v;
    if (!insert && v > 4 && Corrects(prompter, TOO_LARGE))
        return false;
    if (insert && (v >= gap || v <= 0)) {
        Inform(prompter, "軸間距離より大きい入力値は無効です。", CHECK_CAPTION);
        return false;
    }
    if (insert && v > gap - 0.1 && Corrects(prompter, TOO_LARGE))
        return false;
    if (!insert && v < 0) {
        Inform(prompter, "マイナス値は入力出来ません。", CHECK_CAPTION);
        return false;
    }
    return !(v < 0.1 && Corrects(prompter, TOO_SMALL));
}

// The 寸法表示 box asks for the sub line drawn with its dimension.
int InsertedKind(int result) {
    return result == AXIS_MAIN            ? TOORISHIN_MAIN
           : result == AXIS_SUB_DIMENSION ? TOORISHIN_SUB_DIMENSION
                                          : TOORISHIN_SUB;
}

// Opens a line at index i (the last line drops off; the caller has made sure no element stands on it) at coordinate
// at, and moves every element from i on one index further.
void InsertLine(Model& m, const Axis& a, int i, double at, int kind) {
    for (int j = LAST_LINE; j > i; --j) {
        a.line[j] = a.line[j - 1];
        a.kind[j] = a.kind[j - 1];
    }
    a.line[i] = at;
    a.kind[i] = kind;
    ForEachIndex(m, a.x, [&](int& v) {
        if (v >= i)
            ++v;
    });
}

// Gives the interval (i − 1, i) the width v by moving the part of the grid on its nearer side to the grid's end.
void Respace(const Axis& a, int i, double v) {
    const double d = (a.line[i] - a.line[i - 1]) - v;
    if (i <= RESPACE_SPLIT)
        for (int j = 0; j < i; ++j)
            a.line[j] += d;
    else
        for (int j = i; j < GRID_LINES; ++j)
            a.line[j] -= d;
}

// Removes line i, closing the gap from the nearer end of the grid, where a main line one module on comes in.
void DeleteLine(Model& m, const Axis& a, int i) {
    if (i <= RESPACE_SPLIT) {
        for (int j = i; j > 0; --j) {
            a.line[j] = a.line[j - 1];
            a.kind[j] = a.kind[j - 1];
        }
        a.line[0] = a.line[1] - m.module;
        a.kind[0] = TOORISHIN_MAIN;
        ForEachIndex(m, a.x, [&](int& v) {
            if (v < i)
                ++v;
        });
    } else {
        for (int j = i; j < LAST_LINE; ++j) {
            a.line[j] = a.line[j + 1];
            a.kind[j] = a.kind[j + 1];
        }
        a.line[LAST_LINE] = a.line[LAST_LINE - 1] + m.module;
        a.kind[LAST_LINE] = TOORISHIN_MAIN;
        ForEachIndex(m, a.x, [&](int& v) {
            if (v > i)
                --v;
        });
    }
}

// Sub-mode 4's right click: the picked X line, then the picked Y line, each deleted unless an element uses it.
int DeleteLines(Document& doc, MainWindowPort& port, Prompter& prompter, int ix, int iy) {
    Model& m = doc.model;
    for (const auto& [axis, i] : {std::pair{XAxis(m), ix}, std::pair{YAxis(m), iy}}) {
        if (!OnGrid(i))
            continue;
        if (LineUsed(m, axis.x, i)) {
            prompter.Ask("データの在る軸は消去出来ません。", DATA_CAPTION, PromptIcon::Question, PromptButtons::Ok);
            return 0;
        }
        DeleteLine(m, axis, i);
        ClearUndo(doc, port);
    }
    return 1;
}

} // namespace

AxisForm AxisFormOf(int toorishinMode) {
    return AXIS_FORMS[toorishinMode >= 0 && toorishinMode < 4 ? toorishinMode : 0];
}

std::string AxisNumberText(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 5);
    return std::string(buf, r.ptr);
}

std::array<std::string, 10> AxisItems(double module) {
    std::array<std::string, 10> items;
    for (int k = 0; k < 10; ++k)
        items[k] = FormatFixed(module * AXIS_FRACTIONS[k], 6, 3);
    return items;
}

int AxisResultOf(bool tourishinset, bool tosize) {
    return tourishinset ? AXIS_MAIN : tosize ? AXIS_SUB_DIMENSION : AXIS_SUB;
}

int InputToorishin(Document& doc, MainWindowPort& port, DialogPort& dialogs, int ix, int iy) {
    Model& m = doc.model;
    Prompter& prompter = dialogs.Questions();
    const int mode = doc.editor.toorishinMode;
    if (mode < TOORISHIN_X_ADD || mode > TOORISHIN_Y_CHANGE)
        return DeleteLines(doc, port, prompter, ix, iy);
    // A click outside every interval gives 0 or 201: no interval to read.
    const Axis axis = IsX(mode) ? XAxis(m) : YAxis(m);
    const int i = IsX(mode) ? ix : iy;
    if (i < 1 || i > LAST_LINE)
        return 0;
    // An insert pushes line 199 off the grid: an element on it would fall off with it.
    if (IsInsert(mode) && LineUsed(m, axis.x, LAST_LINE)) {
        Inform(prompter, "最終の軸にデータが在るため追加出来ません。", DATA_CAPTION);
        return 0;
    }
    AxisRec a{mode, axis.line[i] - axis.line[i - 1], IsInsert(mode) ? m.module / 2 : m.module, AXIS_CANCEL};
    dialogs.ShowAxis(a);
    if (a.result == AXIS_CANCEL)
        return 0;
    double v = a.value;
    if (!CheckedValue(prompter, mode, a.gap, v))
        return 0;
    if (IsInsert(mode)) {
        // Y grows downward: a distance along Y is measured up from the lower line.
        InsertLine(m, axis, i, IsX(mode) ? axis.line[i - 1] + v : axis.line[i] - v, InsertedKind(a.result));
        ClearUndo(doc, port);
    } else {
        Respace(axis, i, v);
    }
    return 1;
}

int ChangeModule(Document& doc, Prompter& prompter, double v, int spacing) {
    Model& m = doc.model;
    if (v < 0.6) {
        Inform(prompter, "モジュール値は'0.600'以上にして下さい。", CHECK_CAPTION);
        return 0;
    }
    if (v > 1.82) {
        Inform(prompter, "モジュール値は'1.820'以下にして下さい。", CHECK_CAPTION);
        return 0;
    }
    const double old = m.module;
    m.module = v;
    for (double* line : {m.toorishinX, m.toorishinY}) {
        double gap[LAST_LINE];
        for (int i = 0; i < LAST_LINE; ++i)
            gap[i] = line[i + 1] - line[i];
        for (int i = 0; i < LAST_LINE; ++i) {
            double g = gap[i];
            if (std::fabs(g - old) < 1e-9 || spacing == MODULE_CHOKUSETSU)
                g = v;
            else if (spacing == MODULE_HIREI && old > 0)
                g = g * v / old; // a damaged file's module of 0 has no ratio: the gap stays
            line[i + 1] = line[i] + g;
        }
    }
    doc.editor.modified = 1;
    return 1;
}

void RotateBuilding(Document& doc, MainWindowPort& port) {
    Model& m = doc.model;
    double x[GRID_LINES];
    int xKind[GRID_LINES];
    std::copy(std::begin(m.toorishinX), std::end(m.toorishinX), x);
    std::copy(std::begin(m.toorishinXKind), std::end(m.toorishinXKind), xKind);
    for (int i = 0; i < GRID_LINES; ++i) {
        m.toorishinX[i] = m.toorishinY[i];
        m.toorishinXKind[i] = m.toorishinYKind[i];
        m.toorishinY[i] = x[LAST_LINE] - x[LAST_LINE - i];
        m.toorishinYKind[i] = xKind[LAST_LINE - i];
    }
    ForEachPlanPoint(m, [](int& px, int& py) {
        const int oldX = px;
        px = py;
        py = LAST_LINE - oldX;
    });
    ForEachPlanRecord(m, [](auto& r) {
        using Rec = std::remove_cvref_t<decltype(r)>;
        if constexpr (std::is_same_v<Rec, HashiraRec>) {
            // The section across X becomes the one across Y; "same as X" stays the same.
            if (r.danmenY != 0) {
                const int sx = r.danmenX, sy = r.danmenY - 1;
                r.danmenX = sy;
                r.danmenY = sx + 1;
            }
        } else if constexpr (std::is_same_v<Rec, KabeRec>) {
            // A wall that now runs across the screen had its 左上 face on the left, which now lies below: the faces,
            // their furring and their heights change sides.
            if (r.x1 != r.x2) {
                std::swap(r.menzai1, r.menzai2);
                std::swap(r.luDoubuchi, r.rdDoubuchi);
                std::swap(r.luTakasa, r.rdTakasa);
            }
        } else if constexpr (std::is_same_v<Rec, SenRec>) {
            const double ox1 = r.ox1, ox2 = r.ox2;
            r.ox1 = r.oy1, r.oy1 = -ox1;
            r.ox2 = r.oy2, r.oy2 = -ox2;
        }
    });
    ClearUndo(doc, port);
    doc.editor.modified = 1;
}
