// The corner-column map of the plan on screen: per grid node the column standing there, whether a floor region
// lies over it, and whether the column is a corner column (出隅柱). The engine and the column-joint check read it.
#pragma once

struct Model;
struct GridState;
struct StrengthResults;

// A node's code packs three separate parts into |code|, and the sign:
//   shurui (HashiraKind 1..3) of the column standing there, 0 where none stands: |code| % 4;
//   + 4 × its kanamono (0 "<３kN", 1 "≧３kN", 2 告示), 0 where none stands: |code| % 16 / 4;
//   + 16 when the node lies under a floor region, so that a storey stands above it;
//   negated for a corner column (出隅柱).
// So 16 is a node under a floor region where no column stands, and 17..27 a column under one. A column of a kind
// outside 1..3 with hardware 0 (from a damaged file) leaves its node as if none stood there. Every reader of
// desumiMap goes through the functions below rather than taking a code apart itself.
constexpr int DESUMI_KANAMONO_STEP = 4; // one step of kanamono; the shurui part lies below it
constexpr int DESUMI_REGION = 16;       // node under a floor region; shurui and kanamono together lie below it

constexpr int DesumiMagnitude(int code) {
    return code < 0 ? -code : code;
}
constexpr int DesumiShurui(int code) {
    return DesumiMagnitude(code) % DESUMI_KANAMONO_STEP;
}
constexpr int DesumiKanamono(int code) {
    return DesumiMagnitude(code) % DESUMI_REGION / DESUMI_KANAMONO_STEP;
}
// A column stands at the node: the code has a shurui or a kanamono part. 0 and ±16 hold none.
constexpr bool DesumiHoldsColumn(int code) {
    return DesumiMagnitude(code) % DESUMI_REGION != 0;
}
// A through column (通し柱(1-2) or 通し柱(2-3)) stands at the node.
constexpr bool DesumiThroughColumn(int code) {
    return DesumiShurui(code) == 2 || DesumiShurui(code) == 3;
}
// The node lies under a floor region, whether a column stands there or not: 16 is under one.
constexpr bool DesumiUnderRegion(int code) {
    return DesumiMagnitude(code) >= DESUMI_REGION;
}
// A column stands at the node and the node lies under a floor region: the column carries the storey above.
// 16 is no such node: the region has no column there.
constexpr bool DesumiColumnUnderRegion(int code) {
    return DesumiHoldsColumn(code) && DesumiUnderRegion(code);
}
constexpr bool DesumiCorner(int code) {
    return code < 0;
}

// Code of a column at its node: kind + 4 × hardware. A kind or hardware outside its range adds nothing, so an odd
// value from a file cannot spill into the region flag or the sign.
int DesumiColumnCode(int shurui, int kanamono);

// Rebuilds desumiMap of every floor 0..top of plan and clears kabeTanbu of those floors, which the wall phase of
// the diagnosis fills later in the same run. Floors above the top and the other plans keep their entries.
void CalcDesumi(const Model& m, int plan, GridState& g, StrengthResults& r);
