// Checks that today's strip areas (each grid line's triangle cut worked out once and carried to the next strip) are
// the first version's to the last bit, on every house, plan, floor and strip in both directions.
#include <gtest/gtest.h>

#include "state/StrengthResults.h"
#include "oracles/OracleHouses.h"
#include "oracles/RegionStripsOracle.h"

namespace {

TEST(RegionStripsOracleTest, TodaysStripsAreTheFirstVersions) {
    int filled = 0;
    for (auto& [name, doc] : OracleHouses()) {
        CalculatePlan(*doc, 0); // the region steps measure every plan, whichever is on screen
        const oracle::RegionStrips want = oracle::CalcRegionStrips(doc->model);
        int differ = 0;
        for (int dir = 0; dir < 2; ++dir)
            for (int p = 0; p < PLAN_COUNT; ++p)
                for (int f = 0; f < MAX_FLOORS; ++f)
                    for (int k = 0; k < STRIP_LINES; ++k) {
                        const double got = doc->strength.stripCalcArea[dir][p][f][k];
                        const double area = k < GRID_LINES ? want[oracle::StripIndex(dir, p, f, k)] : 0.0;
                        if (got != area && differ++ == 0)
                            ADD_FAILURE() << name << " direction " << dir << " plan " << p << " floor " << f
                                          << " strip " << k << ": " << got << ", first version " << area;
                        filled += area != 0.0 ? 1 : 0;
                    }
    }
    EXPECT_GT(filled, 1000);
}

} // namespace
