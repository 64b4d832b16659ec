// The eccentricity sheets (偏心率): per storey of the plan, its plan with the walls' stiffness and the
// centres, the stiffness, moment and torsion of each grid line along X and along Y with the storey's sums and
// centre of rigidity, then the torsional stiffness, elastic radii and eccentricity ratios; a second set with the
// snow values when the house carries snow.
#pragma once

struct Document;
class ReportTarget;

// Continuation sheets follow a storey whose tables pass the break line; see PageRenderer.
int DrawKeisan5(const Document& doc, int plan, ReportTarget& target, double scale, int page);
