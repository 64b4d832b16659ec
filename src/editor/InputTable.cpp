// The input function of every mode, declared once.
#include "editor/InputTable.h"

#include "editor/GridEdit.h"
#include "editor/InputHashira.h"
#include "editor/InputKabe.h"
#include "editor/InputKiso.h"
#include "editor/InputMoji.h"
#include "editor/InputSen.h"
#include "editor/InputYuka.h"
#include "editor/InputYukashiyou.h"
#include "platform/DialogPort.h"
#include "platform/MainWindowPort.h"

namespace {

// Each wrapper takes as many points as its mode needs: one for columns, two for segments and
// boxes, three for triangles.
int Toorishin(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputToorishin(doc, ports.window, ports.dialogs, p.x[0], p.y[0]);
}

// The column tool's choices are read from the window on every click, so each new column follows
// the dialog as it stands then.
int Hashira(Document& doc, InputPorts& ports, const InputPoints& p) {
    HashiraControlsRec tool{};
    ports.window.HashiraToolChoices(tool);
    return InputHashira(doc, ports.window, ports.dialogs, tool, p.x[0], p.y[0]);
}

int Kabe(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputKabe(doc, ports.window, ports.dialogs, p.x[0], p.y[0], p.x[1], p.y[1]);
}

int Kiso(Document& doc, InputPorts& ports, const InputPoints& p) {
    // The foundation input receives only the prompter of the dialogs, for its floor refusal.
    return InputKiso(doc, ports.window, ports.dialogs.Questions(), p.x[0], p.y[0], p.x[1], p.y[1]);
}

int Moji(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputMoji(doc, ports.window, ports.dialogs, p.x[0], p.y[0], p.x[1], p.y[1]);
}

int Sen(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputSen(doc, ports.window, ports.dialogs, p.x[0], p.y[0], p.x[1], p.y[1]);
}

int YukaRect(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputYukaRect(doc, ports.window, ports.dialogs, p.x[0], p.y[0], p.x[1], p.y[1]);
}

int YukaTri(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputYukaTri(doc, ports.window, ports.dialogs, p.x[0], p.y[0], p.x[1], p.y[1], p.x[2], p.y[2]);
}

// The floor-specification inputs are given no dialogs at all.
int YukashiyouRect(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputYukashiyouRect(doc, ports.window, p.x[0], p.y[0], p.x[1], p.y[1]);
}

int YukashiyouTri(Document& doc, InputPorts& ports, const InputPoints& p) {
    return InputYukashiyouTri(doc, ports.window, p.x[0], p.y[0], p.x[1], p.y[1], p.x[2], p.y[2]);
}

// A row with nullptr in its triangle slot gets an empty triangle entry from Bound.
constexpr InputRow INPUT_ROWS[] = {
    {MODE_TOORISHIN, Toorishin, nullptr},
    {MODE_HASHIRA, Hashira, nullptr},
    {MODE_KABE, Kabe, nullptr},
    {MODE_YUKA, YukaRect, YukaTri},
    {MODE_YUKASHIYOU, YukashiyouRect, YukashiyouTri},
    {MODE_MOJI, Moji, nullptr},
    {MODE_KISO, Kiso, nullptr},
    {MODE_SEN, Sen, nullptr},
};

// The dispatch entry of one input: the function over the ports, then the mode's tool dialog told.
InputFunction Bound(ModeInput input, InputMode mode, const InputPorts& ports) {
    // A mode without that kind of input gets an empty InputFunction.
    if (!input)
        return {};
    // The ports are captured by value and copied into reach on each call, because the input takes
    // them by non-const reference. ToolInputDone is told the mode after the input, whatever it
    // returned.
    return [input, mode, ports](Document& doc, const InputPoints& p) {
        InputPorts reach = ports;
        const int changed = input(doc, reach, p);
        reach.window.ToolInputDone(mode);
        return changed;
    };
}

} // namespace

std::span<const InputRow> InputRows() {
    return INPUT_ROWS;
}

int LineKindsInput(Document& doc, InputPorts& ports, const InputPoints& p) {
    return StepLineKinds(doc, ports.window, p.x[0], p.y[0]);
}

InputTable BindInputTable(InputPorts ports) {
    InputTable table;
    for (const InputRow& row : INPUT_ROWS) {
        // byMode and triangle are indexed by mode, so each row fills both slots of its mode.
        table.byMode[row.mode] = Bound(row.input, row.mode, ports);
        table.triangle[row.mode] = Bound(row.triangle, row.mode, ports);
    }
    // Stepping line kinds is bound with MODE_TOORISHIN, so that mode's tool dialog is told after
    // each step.
    table.lineKinds = Bound(LineKindsInput, MODE_TOORISHIN, ports);
    return table;
}
