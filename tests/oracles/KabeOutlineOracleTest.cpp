// Checks that today's outline merge (segments filed and paired by grid line, oblique ones by their line) leaves the
// first all-pairs merge's segments in its order, and that the search by grid line answers every wall as the first
// test against every segment did, on every house, plan and floor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/KabeLists.h"
#include "engine/KabeOutline.h"
#include "state/StrengthResults.h"
#include "oracles/KabeOutlineOracle.h"
#include "oracles/OracleHouses.h"

namespace {

std::vector<oracle::OutlineSeg> Segments(const StrengthResults& r, int plan, int f) {
    std::vector<oracle::OutlineSeg> segs;
    for (int k = 0; k < UsedCount(r.outlineSegCount[f], OUTLINE_SEG_MAX); ++k) {
        const int* s = r.outlineSeg[plan][f][k];
        segs.push_back({s[0], s[1], s[2], s[3], s[4]});
    }
    return segs;
}

TEST(KabeOutlineOracleTest, TodaysMergeAndSearchAreTheFirstVersions) {
    auto r = std::make_unique<StrengthResults>();
    int merged = 0, along = 0; // segments the merges removed or joined; walls found along the outline
    for (auto& [name, doc] : OracleHouses()) {
        const Model& m = doc->model;
        for (int plan = 0; plan < PLAN_COUNT; ++plan)
            for (int f = 0; f < MAX_FLOORS; ++f) {
                AddOutlineSegment(*r, plan, -1, 0, 0, 0, 0);
                BuildOutline(m, plan, f, *r);
                std::vector<oracle::OutlineSeg> want = Segments(*r, plan, f);
                merged += static_cast<int>(want.size());
                oracle::MergeOutline(m, want);
                merged -= static_cast<int>(want.size());
                MergeOutline(m, plan, f, *r);
                EXPECT_EQ(Segments(*r, plan, f), want) << name << " plan " << plan << " floor " << f;
                const OutlineSearch search(m, *r, plan, f);
                for (int i = 0; i < UsedCount(m.kabeCount[plan][f], MAX_KABE); ++i) {
                    const KabeRec& w = m.kabe[plan][f][i];
                    if (!KabeOnGrid(w))
                        continue; // the diagnosis asks only for walls on the grid
                    const bool first = oracle::LiesAlongOutline(m, want, w);
                    EXPECT_EQ(search.LiesAlong(w), first)
                        << name << " plan " << plan << " floor " << f << " wall " << i;
                    along += first ? 1 : 0;
                }
            }
    }
    EXPECT_GT(merged, 100);
    EXPECT_GT(along, 100);
}

} // namespace
