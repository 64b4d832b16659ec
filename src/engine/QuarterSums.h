// Quarter-method sums (四分割法): the strength and wall amount of the solid walls in the four strips of a floor;
// then, over the floors, the rigidity ratio Rs (剛性率) and its factor Fs for every evaluation case.
#pragma once

struct Model;
struct Overview;
struct StrengthResults;
struct EvalResults;

// Adds the solid walls of a floor of the plan on screen to pw, regionWallAmount and (with snow) pwSnow.
void AddQuarterStrips(const Model& m, const Overview& o, int plan, int floor, StrengthResults& r);

// Column method (方法２): the full strength of the columns of a floor in the strips they stand in (pw and, with
// snow, pwSnow); columns add no wall amount.
void AddHashiraPw(const Model& m, const Overview& o, int plan, int floor, const EvalResults& ev, StrengthResults& r);

// Stiffness per required strength of every floor, its mean by case, Rs and Fs, and the snow twins.
void CalcRigidityRatio(const Model& m, const Overview& o, int plan, StrengthResults& r);
