// Grid line insert, re-spacing, delete and kind step, the module change and the turn of the building: their dialogs
// and checks, each edit then one step of the undo ring.
#include "editor/GridEdit.h"

#include <charconv>

#include "model/GridPoints.h"
#include "model/ModelIndex.h"
#include "model/SharedStep.h"
#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "platform/Number.h"
#include "platform/Prompter.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

constexpr int LAST_LINE = GRID_LINES - 1;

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

// Whether an element of the three plans stands on line i of the X (or Y) lines.
bool LineUsed(Model& m, bool x, int i) {
    bool used = false;
    ForEachPlanPoint(m, [&](int& px, int& py) { used = used || (x ? px : py) == i; });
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

// Sub-mode 4's right click: the picked X line, then the picked Y line, each deleted unless an element uses them.
int DeleteLines(Document& doc, MainWindowPort& port, Prompter& prompter, int ix, int iy) {
    Model& m = doc.model;
    auto refuse = [&] {
        prompter.Ask("データの在る軸は消去出来ません。", DATA_CAPTION, PromptIcon::Question, PromptButtons::Ok);
        return 0;
    };
    if (OnGrid(ix) && LineUsed(m, true, ix))
        return refuse();
    // Deleting an X line renumbers no Y index: whether the Y line is in use can be asked first.
    const bool yUsed = OnGrid(iy) && LineUsed(m, false, iy);
    const SharedStepRec step =
        GridStep(STEP_DELETE_LINES, OnGrid(ix) ? ix : GRID_LINES, OnGrid(iy) && !yUsed ? iy : GRID_LINES);
    if (step.x < GRID_LINES || step.y < GRID_LINES)
        PushSharedStep(doc, port, step);
    return yUsed ? refuse() : 1;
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
    const bool x = IsX(mode);
    const double* line = x ? m.toorishinX : m.toorishinY;
    const int i = x ? ix : iy;
    if (i < 1 || i > LAST_LINE)
        return 0;
    // An insert pushes line 199 off the grid: an element on it would fall off with it.
    if (IsInsert(mode) && LineUsed(m, x, LAST_LINE)) {
        Inform(prompter, "最終の軸にデータが在るため追加出来ません。", DATA_CAPTION);
        return 0;
    }
    AxisRec a{mode, line[i] - line[i - 1], IsInsert(mode) ? m.module / 2 : m.module, AXIS_CANCEL};
    dialogs.ShowAxis(a);
    if (a.result == AXIS_CANCEL)
        return 0;
    double v = a.value;
    if (!CheckedValue(prompter, mode, a.gap, v))
        return 0;
    SharedStepRec step =
        GridStep(IsInsert(mode) ? STEP_INSERT_LINE : STEP_RESPACE, x ? i : GRID_LINES, x ? GRID_LINES : i);
    if (IsInsert(mode)) {
        // Y grows downward: a distance along Y is measured up from the lower line.
        step.value = x ? line[i - 1] + v : line[i] - v;
        step.lineKind = InsertedKind(a.result);
    } else {
        step.value = v;
    }
    PushSharedStep(doc, port, step);
    return 1;
}

int StepLineKinds(Document& doc, MainWindowPort& port, int ix, int iy) {
    const SharedStepRec step = GridStep(STEP_LINE_KINDS, OnGrid(ix) ? ix : GRID_LINES, OnGrid(iy) ? iy : GRID_LINES);
    if (step.x == GRID_LINES && step.y == GRID_LINES)
        return 0;
    PushSharedStep(doc, port, step);
    return 1;
}

int ChangeModule(Document& doc, MainWindowPort& port, Prompter& prompter, double v, int spacing) {
    if (v < 0.6) {
        Inform(prompter, "モジュール値は'0.600'以上にして下さい。", CHECK_CAPTION);
        return 0;
    }
    if (v > 1.82) {
        Inform(prompter, "モジュール値は'1.820'以下にして下さい。", CHECK_CAPTION);
        return 0;
    }
    SharedStepRec step = GridStep(STEP_MODULE);
    step.value = v;
    step.spacing = spacing;
    PushSharedStep(doc, port, step);
    doc.editor.modified = 1;
    return 1;
}

void RotateBuilding(Document& doc, MainWindowPort& port) {
    PushSharedStep(doc, port, GridStep(STEP_ROTATE));
    doc.editor.modified = 1;
}
