// The entry of the strength engine's first half: how much horizontal strength each floor needs.
#pragma once

struct Model;
struct Overview;
struct GridState;
struct StrengthResults;

// What a run found that the user must be told; the run itself shows nothing.
struct RequiredStrengthNotice {
    bool storeyHeightZero; // every storey height of the plan on screen is 0 (simple weight table method)
};

// Region weights, centres of mass, floor extents and quarter strips of every plan; then the required strength of
// the plan on screen by hitsuyouHou: 2 and 3 by table, 1 by the simple weight table. With 0 the weights of the
// walls are needed, so its required strength comes later in the chain and keeps the last values here.
RequiredStrengthNotice CalcRequiredStrength(const Model& m, const Overview& o, int plan, const GridState& grid,
                                            StrengthResults& r);
