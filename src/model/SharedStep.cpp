// Line insert, re-spacing, delete and kind step, the module change, the turn of the building and the plan copy, done
// and taken back.
#include "model/SharedStep.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include "model/GridPoints.h"
#include "model/SlotCopy.h"

namespace {

constexpr int LAST_LINE = GRID_LINES - 1;
// Re-spacing and deleting move the part of the grid on the side of the line nearer to its end.
constexpr int NEAR_START = 100;

bool Picked(int i) {
    return i >= 0 && i < GRID_LINES;
}
// A line with a line before it: the far end of an interval.
bool Interval(int i) {
    return i >= 1 && i < GRID_LINES;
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
// The axis of a step that names one line, x or y, and that line.
std::pair<Axis, int> LineOf(Model& m, const SharedStepRec& s) {
    return Picked(s.x) ? std::pair{XAxis(m), s.x} : std::pair{YAxis(m), s.y};
}

// Moves by d every index of the axis within first..last, in every record of the three plans.
void ShiftIndices(Model& m, bool x, int first, int last, int d) {
    ForEachPlanPoint(m, [&](int& px, int& py) {
        int& v = x ? px : py;
        if (v >= first && v <= last)
            v += d;
    });
}

// Opens a line at index i (the last line drops off) at coordinate at; every element from i on moves one index on.
void InsertLine(Model& m, const Axis& a, int i, double at, int kind) {
    for (int j = LAST_LINE; j > i; --j) {
        a.line[j] = a.line[j - 1];
        a.kind[j] = a.kind[j - 1];
    }
    a.line[i] = at;
    a.kind[i] = kind;
    ShiftIndices(m, a.x, i, LAST_LINE, 1);
}

// Gives the interval (i − 1, i) the width v by moving the part of the grid on its nearer side to the grid's end.
void Respace(const Axis& a, int i, double v) {
    const double d = (a.line[i] - a.line[i - 1]) - v;
    if (i <= NEAR_START)
        for (int j = 0; j < i; ++j)
            a.line[j] += d;
    else
        for (int j = i; j < GRID_LINES; ++j)
            a.line[j] -= d;
}

// Removes line i, closing the gap from the nearer end of the grid, where a main line one module on comes in.
void DeleteLine(Model& m, const Axis& a, int i) {
    if (i <= NEAR_START) {
        for (int j = i; j > 0; --j) {
            a.line[j] = a.line[j - 1];
            a.kind[j] = a.kind[j - 1];
        }
        a.line[0] = a.line[1] - m.module;
        a.kind[0] = TOORISHIN_MAIN;
        ShiftIndices(m, a.x, 0, i - 1, 1);
    } else {
        for (int j = i; j < LAST_LINE; ++j) {
            a.line[j] = a.line[j + 1];
            a.kind[j] = a.kind[j + 1];
        }
        a.line[LAST_LINE] = a.line[LAST_LINE - 1] + m.module;
        a.kind[LAST_LINE] = TOORISHIN_MAIN;
        ShiftIndices(m, a.x, i + 1, LAST_LINE, -1);
    }
}
// The indices as they were before line i was deleted; no element stood on it.
void UndeleteIndices(Model& m, bool x, int i) {
    if (i <= NEAR_START)
        ShiftIndices(m, x, 0, i, -1);
    else
        ShiftIndices(m, x, i, LAST_LINE, 1);
}

// Sets the module to v and re-spaces every interval from line 0 on; the elements stay on their lines.
void ChangeModule(Model& m, double v, int spacing) {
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
}

// A column's sections across X and Y change places; "same as X" (danmenY 0) stays. The exchange is its own inverse
// wherever the turned column does not land on "same as X".
void TurnSections(HashiraRec& r) {
    if (r.danmenY != 0) {
        const int sx = r.danmenX, sy = r.danmenY - 1;
        r.danmenX = sy;
        r.danmenY = sx + 1;
    }
}
// A wall that runs across the screen after the turn (or before the turn back) had its 左上 face on the left, which
// now lies below: the faces, their furring and their heights change sides.
void TurnFaces(KabeRec& r) {
    if (r.x1 != r.x2) {
        std::swap(r.menzai1, r.menzai2);
        std::swap(r.luDoubuchi, r.rdDoubuchi);
        std::swap(r.luTakasa, r.rdTakasa);
    }
}

// Turns the grid and every element of the three plans by 90° counter-clockwise as seen on the screen: what lay on
// the right lies at the top.
void Rotate(Model& m) {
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
            TurnSections(r);
        } else if constexpr (std::is_same_v<Rec, KabeRec>) {
            TurnFaces(r);
        } else if constexpr (std::is_same_v<Rec, SenRec>) {
            const double ox1 = r.ox1, ox2 = r.ox2;
            r.ox1 = r.oy1, r.oy1 = -ox1;
            r.ox2 = r.oy2, r.oy2 = -ox2;
        }
    });
}

// The records of the three plans turned back by 90°; the grid comes back from the kept tables.
void TurnBack(Model& m) {
    ForEachPlanRecord(m, [](auto& r) {
        using Rec = std::remove_cvref_t<decltype(r)>;
        if constexpr (std::is_same_v<Rec, HashiraRec>) {
            TurnSections(r);
        } else if constexpr (std::is_same_v<Rec, KabeRec>) {
            TurnFaces(r); // decided on the turned ends, as the turn decided
        } else if constexpr (std::is_same_v<Rec, SenRec>) {
            const double oy1 = r.oy1, oy2 = r.oy2;
            r.oy1 = r.ox1, r.ox1 = -oy1;
            r.oy2 = r.ox2, r.ox2 = -oy2;
        }
    });
    ForEachPlanPoint(m, [](int& px, int& py) {
        const int oldY = px;
        px = LAST_LINE - py;
        py = oldY;
    });
}

bool IsSwap(int mode) {
    return mode == SLOT_SWAP || mode == SLOT_SWAP_ELEMENTS;
}

template <class To, class From> void CopySharedTables(To& to, const From& from) {
    ForEachSharedTable(to, from, [](auto& t, const auto& f) {
        static_assert(sizeof t == sizeof f);
        std::memcpy(&t, &f, sizeof t);
    });
}

} // namespace

ToorishinKind NextLineKind(int kind) {
    return kind == TOORISHIN_MAIN            ? TOORISHIN_SUB_DIMENSION
           : kind == TOORISHIN_SUB_DIMENSION ? TOORISHIN_SUB
                                             : TOORISHIN_MAIN;
}

void DoSharedStep(Model& m, MainWindowPort& port, const SharedStepRec& s) {
    switch (s.kind) {
    case STEP_INSERT_LINE: {
        const auto [axis, i] = LineOf(m, s);
        if (Interval(i))
            InsertLine(m, axis, i, s.value, s.lineKind);
        break;
    }
    case STEP_RESPACE: {
        const auto [axis, i] = LineOf(m, s);
        if (Interval(i))
            Respace(axis, i, s.value);
        break;
    }
    case STEP_DELETE_LINES:
        if (Picked(s.x))
            DeleteLine(m, XAxis(m), s.x);
        if (Picked(s.y))
            DeleteLine(m, YAxis(m), s.y);
        break;
    case STEP_LINE_KINDS:
        if (Picked(s.x))
            m.toorishinXKind[s.x] = NextLineKind(m.toorishinXKind[s.x]);
        if (Picked(s.y))
            m.toorishinYKind[s.y] = NextLineKind(m.toorishinYKind[s.y]);
        break;
    case STEP_MODULE:
        ChangeModule(m, s.value, s.spacing);
        break;
    case STEP_ROTATE:
        Rotate(m);
        break;
    case STEP_PLAN_COPY:
        CopySlotData(m, port, s.src, s.dst, s.mode, s.floorMask);
        break;
    default:
        break;
    }
}

bool SharedStepReversible(const Model& m, const SharedStepRec& s) {
    if (s.kind != STEP_ROTATE)
        return true;
    bool reversible = true;
    ForEachPlanRecord(m, [&](const auto& r) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r)>, HashiraRec>)
            reversible = reversible && !(r.danmenY != 0 && r.danmenX == -1);
    });
    return reversible;
}

void TakeBackSharedStep(Model& m, MainWindowPort& port, const SharedStepRec& s, const SharedTablesRec& before) {
    switch (s.kind) {
    case STEP_INSERT_LINE: {
        // Nothing stands on the inserted line: the records behind it move back one index.
        const auto [axis, i] = LineOf(m, s);
        if (Interval(i))
            ShiftIndices(m, axis.x, i + 1, LAST_LINE, -1);
        break;
    }
    case STEP_DELETE_LINES:
        if (Picked(s.y))
            UndeleteIndices(m, false, s.y);
        if (Picked(s.x))
            UndeleteIndices(m, true, s.x);
        break;
    case STEP_ROTATE:
        TurnBack(m);
        break;
    case STEP_PLAN_COPY:
        // A swap is its own inverse; a copy overwrote only the plan on screen and the plan-level values.
        if (IsSwap(s.mode))
            CopySlotData(m, port, s.src, s.dst, SLOT_SWAP_ELEMENTS, s.floorMask);
        break;
    case STEP_RESPACE:
    case STEP_LINE_KINDS:
    case STEP_MODULE:
        break; // the grid alone
    default:
        return; // the current plan's elements alone
    }
    CopySharedTables(m, before);
    if (s.kind == STEP_PLAN_COPY)
        RecolourPlanRadios(m, port);
}

void KeepSharedTables(const Model& m, SharedTablesRec& before) {
    CopySharedTables(before, m);
}
