// Checks that today's corner-column map (region runs per grid column, corners by each column's lowest and highest
// column) equals the first node-by-node version on every fixture and generated house, every plan and floor.
#include <gtest/gtest.h>

#include "oracles/CalcDesumiOracle.h"
#include "oracles/OracleHouses.h"

namespace {

TEST(CalcDesumiOracleTest, TodaysMapIsTheFirstVersions) {
    int corners = 0, underRegion = 0;
    for (auto& [name, doc] : OracleHouses())
        for (int plan = 0; plan < PLAN_COUNT; ++plan) {
            CalculatePlan(*doc, plan);
            const auto want = oracle::CalcDesumi(doc->model, doc->grid, plan);
            for (int f = 0; f < static_cast<int>(want.size()); ++f) {
                int differ = 0;
                for (int x = 0; x < GRID_LINES; ++x)
                    for (int y = 0; y < GRID_LINES; ++y) {
                        const int got = doc->grid.desumiMap[plan][f][x][y];
                        const int code =
                            want[static_cast<std::size_t>(f)][static_cast<std::size_t>(x * GRID_LINES + y)];
                        if (got != code && differ++ == 0)
                            ADD_FAILURE() << name << " plan " << plan << " floor " << f << " node (" << x << ", " << y
                                          << "): " << got << ", first version " << code;
                        corners += DesumiCorner(code) ? 1 : 0;
                        underRegion += DesumiUnderRegion(code) ? 1 : 0;
                    }
            }
        }
    // The houses must reach both halves of the map, or the comparison proves little.
    EXPECT_GT(corners, 100);
    EXPECT_GT(underRegion, 1000);
}

} // namespace
