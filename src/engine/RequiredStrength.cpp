// The steps of one required-strength run, in the method's order.
#include "engine/RequiredStrength.h"

#include "engine/CentreOfMass.h"
#include "engine/EngineMath.h"
#include "engine/QuarterStrips.h"
#include "engine/RegionWeights.h"
#include "engine/RequiredStrengthTable.h"
#include "engine/SeismicShear.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

RequiredStrengthNotice CalcRequiredStrength(const Model& m, const Overview& o, int plan, const GridState& grid,
                                            StrengthResults& r) {
    RequiredStrengthNotice notice{false};
    CalcRegionWeights(m, o, plan, grid, r);
    CalcCentreOfMass(m, o, r);
    MaxRectSizes maxRect;
    CalcFloorExtents(m, r, maxRect);
    CalcQuarterStrips(m, o, maxRect, r);

    if (!OnPlan(plan))
        return notice;
    // By the method of the required strength: 2 (floor areas with Kfl) and 3 (the required-strength table) read
    // the table, 1 sums the simple weight table; 0 takes the weights from the elements later, with Ai.
    switch (o.hitsuyouHou) {
    case 2:
    case 3:
        CalcQrByTable(m, o, plan, r);
        break;
    case 1:
        notice.storeyHeightZero = CalcQrBySimpleWeights(m, o, plan, r);
        break;
    default:
        break;
    }
    return notice;
}
