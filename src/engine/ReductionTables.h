// Reduction factors (耐力低減係数) for the joints at a wall's end columns and the foundation under it, by the
// strength level of the wall and the position of its floor in the house, with the snow-case tables.
#pragma once

// [strength class at 2.0, 3.0, 5.0, 7.0 kN/m][SetsugouShiyou I..IV][KisoKind Ⅰ..Ⅲ]
using ReductionTable = double[4][4][3];

// The three situations, and their snow twins at 1.0 m, 2.0 m and 2.5 m of snow.
extern const ReductionTable REDUCTION_SINGLE;    // single storey; ground-floor walls taken as top-floor walls
extern const ReductionTable REDUCTION_UPPER_TOP; // top floor; upper-floor walls taken as top-floor walls
extern const ReductionTable REDUCTION_LOWER;     // the other walls of the lower floors
extern const ReductionTable REDUCTION_SINGLE_SNOW[3];
extern const ReductionTable REDUCTION_UPPER_TOP_SNOW[3];
extern const ReductionTable REDUCTION_LOWER_SNOW[3];

// One lookup: v = strength × opening factor (kN/m) of the loading case, the joint and foundation classes, the
// wall's floor and the plan's top floor, the corner-column map codes of the wall's two end nodes, and the settings.
struct ReductionInput {
    double v;
    int setsugou;
    int kiso;
    int floor;
    int kaisuu;
    int code1, code2;
    int shindanHou;
    int desumiAsTop;
    int reductionBlend;
};

// The factor read from table t at v, by linear interpolation between the strength classes. ramp lets a wall
// between 1.0 and 2.0 kN/m run from 1.0 to the first class. A class outside the table gives 0.
double ReadReduction(const ReductionTable& t, double v, int setsugou, int kiso, bool ramp);

double CalcReductionFactor(const ReductionInput& in);
// The snow case at snowDepth m (not 0), from the 1.0, 2.0 and 2.5 m tables of the same situation.
double CalcReductionFactorSnow(const ReductionInput& in, double snowDepth);
