// The grid's values that every repaint rebuilds before the calculation: the grid check, the used extents, the
// grid-line names and the first main lines that serve as origin of the results. The drawing of the grid uses them.
#pragma once

#include <string>

struct Model;
struct EditorState;
struct GridState;

enum ToorishinCheckKind {
    TOORISHIN_OK = 0,
    TOORISHIN_BROKEN = 1, // positions not strictly increasing in some direction
    TOORISHIN_GAP_X = 2,  // X lines index and index + 1 are 0.1 m apart or less
    TOORISHIN_GAP_Y = 3,
};

struct ToorishinCheck {
    int kind;  // ToorishinCheckKind
    int index; // the lower line of a small gap
};

inline constexpr const char* TOORISHIN_BROKEN_TEXT = "通り芯のデータが壊れていますので初期化します。\n\n"
                                                     "全ての通り芯間隔を[0.910]に設定します。\n\n"
                                                     "間隔を設定し直して下さい。";
inline constexpr const char* TOORISHIN_BROKEN_CAPTION = "データエラー";
inline constexpr const char* TOORISHIN_GAP_CAPTION = "通り芯データの確認";

// Finds a broken grid, else the last small gap (a Y gap outranks every X gap, a higher index a lower one).
ToorishinCheck CheckToorishin(const Model& m);

// CheckToorishin, and a broken grid put back to the module spacing (line kinds kept). Returns the check as found.
ToorishinCheck RepairToorishin(Model& m);

// Repairs a broken grid, then rebuilds dataRange and floorRange from the elements of plans 0..2. Returns the check
// as found, so that the caller can tell the user about a reset grid.
ToorishinCheck CalcDataRange(Model& m, const EditorState& e, GridState& g);

// Rebuilds the grid-line names and firstMainLine from dataRange. Returns the small-gap notice (UTF-8) when there
// is one to show, and then clears toorishinCheckOnce; else an empty text.
std::string UpdateToorishinNames(Model& m, EditorState& e, GridState& g);
