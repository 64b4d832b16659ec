// Base strength, stiffness and law multiplier of one wall from its brace, mud wall and two faces, and the test that
// refuses a wall overlapping or crossing another.
#pragma once

struct Model;
struct Overview;
struct KabeRec;

// The element fields of a wall and what the caller supplies: its length, the brace table to use (0 sujiYouso,
// 1 sujiYousoHoukou1, 2 sujiYousoHoukou2), its floor, and the flags that let a face count on a short wall.
struct KabeYouso {
    int shurui; // KabeKind, read by CalcKabeBairitsu only
    int tairyokunashi;
    int suji; // position in the brace list 0..10
    int tanbu;
    int tasuki;
    int tsuchi;
    int menzai1, menzai2;
    int luDoubuchi, rdDoubuchi;              // furring: 0 直張り, 1 胴縁N75, 2 胴縁
    double takasa;                           // m; 0 = the storey height
    double sujiTakasa;                       // m; 0 = none given
    double tsuchiTakasa, luTakasa, rdTakasa; // m; 0 = full height
    double length;                           // m
    int direction;
    int floor;
    int faceFlag1, faceFlag2;
};

KabeYouso KabeYousoOf(const KabeRec& w, double length, int direction, int floor, int faceFlag1, int faceFlag2);

// The brace-table row that supplies the value of a brace position with its end fixing, and the factor applied to
// it; row -1 for no brace. Rows 11 and 12 (方杖) are per wall, so their value is divided by the wall length.
struct SujiPick {
    int row;
    double factor;
    bool perLength;
};
SujiPick SujiRow(int suji, int tanbu);

// Strength (and multiplier) of a face on furring (doubuchi 1 胴縁N75, 2 胴縁): the fixing to the furring limits
// what the face can develop. Stiffness of a face on furring: the face and the furring as springs in series.
double FurringStrength(double f, int doubuchi);
double FurringStiffness(double k, int doubuchi);

// kN per metre of wall, capped at 10.0 in the general method (shindanHou 2, 3) and 14.0 in the precise one.
double CalcKabeStrength(const Model& m, const Overview& o, int plan, const KabeYouso& a);
double CalcKabeStiffness(const Model& m, const Overview& o, int plan, const KabeYouso& a);
// Sum of the law wall multipliers; never capped.
double CalcKabeBairitsu(const Model& m, const Overview& o, int plan, const KabeYouso& a);

// 1 when segment (x1, y1)-(x2, y2) and segment (x3, y3)-(x4, y4), in grid indices, overlap on one line or cross
// properly; 0 when they only touch or are apart.
int TestSegmentOverlap(const Model& m, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
