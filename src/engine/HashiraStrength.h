// Column strength for the column method (方法２): columns beside an opening carry the strength of the hanging wall
// (垂れ壁) or the hanging and waist walls (垂れ壁・腰壁) that meet them, from the column tables by section, element
// strength and opening width.
#pragma once

struct Model;
struct Overview;
struct StrengthResults;
struct EvalResults;

constexpr int HASHIRA_SECTIONS = 6;        // "＜120mm", "≧120mm", "≧135mm", "≧150mm", "≧180mm", "≧240mm"
constexpr int HASHIRA_CLASSES = 6;         // strength class n = trunc(element strength sum − 1.0), 0..5
constexpr int HASHIRA_TAIRYOKU_TABLES = 4; // the general method's tables; the precise method's are not held

// Column strength, kN, by [table][section][strength class] for the general method: 0 and 1 戸 (opening width below
// 1.2 m, 1.2 m or more), 2 and 3 窓 (the same). A negative entry marks a column that breaks (折損); its size counts.
// The section row "＜120mm" is zero throughout.
// clang-format off
inline constexpr double HASHIRA_TAIRYOKU[HASHIRA_TAIRYOKU_TABLES][HASHIRA_SECTIONS][HASHIRA_CLASSES] = {
    {   // 0: 戸, below 1.2 m
        {0.00, 0.00, 0.00, 0.00, 0.00,  0.00},
        {0.20, 0.36, 0.49, 0.60, 0.70, -0.48},
        {0.22, 0.39, 0.54, 0.68, 0.80,  0.92},
        {0.23, 0.42, 0.59, 0.75, 0.89,  1.02},
        {0.24, 0.45, 0.65, 0.84, 1.02,  1.19},
        {0.24, 0.48, 0.71, 0.93, 1.15,  1.36},
    },
    {   // 1: 戸, 1.2 m or more
        {0.00, 0.00,  0.00,  0.00,  0.00,  0.00},
        {0.36, 0.48, -0.45, -0.44, -0.43, -0.43},
        {0.39, 0.68,  0.71, -0.66, -0.64, -0.64},
        {0.42, 0.75,  1.02,  1.02, -0.94, -0.94},
        {0.45, 0.84,  1.19,  1.50,  1.79,  2.06},
        {0.48, 0.93,  1.36,  1.77,  2.17,  2.54},
    },
    {   // 2: 窓, below 1.2 m
        {0.00, 0.00, 0.00, 0.00,  0.00,  0.00},
        {0.51, 0.90, 1.26, 1.59, -1.53, -0.66},
        {0.54, 0.98, 1.37, 1.73,  2.08,  2.42},
        {0.56, 1.05, 1.48, 1.87,  2.25,  2.61},
        {0.59, 1.13, 1.64, 2.11,  2.56,  2.98},
        {0.61, 1.20, 1.77, 2.33,  2.87,  3.40},
    },
    {   // 3: 窓, 1.2 m or more
        {0.00, 0.00,  0.00,  0.00,  0.00,  0.00},
        {0.90, 1.59, -0.66, -0.53, -0.50, -0.48},
        {0.98, 1.73,  2.42, -1.08, -0.85, -0.76},
        {1.05, 1.87,  2.61,  3.31,  3.97, -1.38},
        {1.13, 2.11,  2.98,  3.77,  4.52,  5.25},
        {1.20, 2.33,  3.40,  4.43,  5.43,  6.39},
    },
};
// clang-format on

// 戸 or 窓: which of the opening walls at a column a value belongs to.
enum HashiraOpeningKind { HASHIRA_TARE = 0, HASHIRA_KOSHI = 1 };

// The class n of an element strength sum: its integer part after 1.0 is taken off, held to 0..5.
int HashiraStrengthClass(double sum);

// Adds to strength and stiffness the table entry for a column of the given section and strength class beside an
// opening of the given kind and width, under shindanHou; ore becomes 1 when the entry marks a breaking column.
// Only the general method (shindanHou 2) has table values: the precise method's tables, chosen by the wood,
// are not held, so it adds nothing, and neither does any other method. A section or class outside the tables adds
// nothing.
void HashiraTableEntry(int shindanHou, HashiraOpeningKind kind, double width, int section, int classN, double& strength,
                       double& stiffness, int& ore);

// Sets to 0 every field of the column records of the plan that the column strength writes, on all floors.
void ClearHashiraStrength(const Model& m, int plan, EvalResults& ev);

// The column strength of every column of the floors 0..top of the plan that have walls: bearing-wall ends, widths
// and element sums of the opening walls, the table values and their combination by hashiraCombineMode. Reads the
// wall geometry of the same run; the fields must have been cleared first.
void CalcHashiraStrength(const Model& m, const Overview& o, int plan, const StrengthResults& r, EvalResults& ev);
