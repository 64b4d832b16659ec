// Checks that today's wall lists (key passes that stop at the best key left, runs of walls lying apart put in order
// by one sort) hold the same walls in the same order as the first full exchange passes, on every house and floor.
#include <gtest/gtest.h>

#include <vector>

#include "state/StrengthResults.h"
#include "oracles/KabeListsOracle.h"
#include "oracles/OracleHouses.h"

namespace {

oracle::KabeList Today(const StrengthResults& r, int plan, int f, bool alongX) {
    const int n = alongX ? r.kabeListXCount[plan][f] : r.kabeListYCount[plan][f];
    const int* walls = alongX ? r.kabeListX[plan][f] : r.kabeListY[plan][f];
    const int* keys = alongX ? r.kabeListXKey[plan][f] : r.kabeListYKey[plan][f];
    return {std::vector<int>(walls, walls + n), std::vector<int>(keys, keys + n)};
}

TEST(KabeListsOracleTest, TodaysListsAreTheFirstVersions) {
    int sharedKeys = 0; // entries whose key an earlier entry of the list has too: the runs the second pass orders
    for (auto& [name, doc] : OracleHouses())
        for (int plan = 0; plan < PLAN_COUNT; ++plan) {
            CalculatePlan(*doc, plan);
            for (int f = 0; f < StoreyCount(doc->model, plan); ++f) {
                if (UsedCount(doc->model.kabeCount[plan][f], MAX_KABE) == 0)
                    continue; // today's lists of such a floor are left as they were
                const auto [x, y] = oracle::BuildKabeLists(doc->model, plan, f);
                for (const auto& [want, alongX] : {std::pair{x, true}, std::pair{y, false}}) {
                    const auto got = Today(doc->strength, plan, f, alongX);
                    EXPECT_EQ(got.walls, want.walls)
                        << name << " plan " << plan << " floor " << f << (alongX ? " X" : " Y");
                    EXPECT_EQ(got.keys, want.keys)
                        << name << " plan " << plan << " floor " << f << (alongX ? " X" : " Y");
                    for (std::size_t k = 1; k < want.keys.size(); ++k)
                        sharedKeys += want.keys[k] == want.keys[k - 1] ? 1 : 0;
                }
            }
        }
    EXPECT_GT(sharedKeys, 1000);
}

} // namespace
