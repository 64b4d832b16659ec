// The four quarter strips of every floor (四分割法), the roof and floor area inside each, the floor's short side and
// its shape factor (形状割増係数), moved between the floors as the table methods require.
#pragma once

struct Model;
struct Overview;
struct StrengthResults;
struct MaxRectSizes;

// Quarter sides, the leading index of every strip array.
enum QuarterSide {
    SIDE_A = 0, // ａ: the low-Y quarter, y ≤ quarterY[1]
    SIDE_B = 1, // ｂ: the high-Y quarter, y ≥ quarterY[2]
    SIDE_I = 2, // イ: the low-X quarter, x ≤ quarterX[1]
    SIDE_RO = 3 // ロ: the high-X quarter, x ≥ quarterX[2]
};

// Quarter lines, strip areas, short side and shape factor for floors 0..top of every plan; the floors above a
// plan's top keep what they held.
void CalcQuarterStrips(const Model& m, const Overview& o, const MaxRectSizes& maxRect, StrengthResults& r);
