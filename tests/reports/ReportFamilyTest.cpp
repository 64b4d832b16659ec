// The family of demanding report houses: each file in tests/data is what our writer makes of its builder, and keeps
// the diagnosis settings it was written with.
#include <gtest/gtest.h>

#include "FixtureFile.h"
#include "ReportFamily.h"

namespace {

using namespace report_family;

TEST(ReportFamilyTest, EachFileIsItsBuilderWithItsSettings) {
    struct Built {
        const char* file;
        std::unique_ptr<Document> (*build)();
    };
    const Built built[] = {
        {"report-weights-snow.kzm", WeightsSnowHouse},
        {"report-simple-weights-snow.kzm", SimpleWeightsSnowHouse},
        {"report-quarter-2f.kzm", [] { return QuarterHouse(2); }},
        {"report-quarter-3f.kzm", [] { return QuarterHouse(3); }},
        {"report-long-tables.kzm", LongTablesHouse},
        {"report-long-names.kzm", LongNamesHouse},
    };
    for (const Built& b : built) {
        const auto expected = b.build();
        ScriptedPrompter prompter;
        const auto doc = OpenedFixture(*expected, b.file, prompter);
        ASSERT_TRUE(doc) << b.file;
        EXPECT_EQ(doc->overview.hitsuyouHou, expected->overview.hitsuyouHou) << b.file;
        EXPECT_EQ(doc->overview.banHou, expected->overview.banHou) << b.file;
        EXPECT_EQ(doc->overview.snowDepth, expected->overview.snowDepth) << b.file;
        EXPECT_EQ(doc->model.kaisuu[0], expected->model.kaisuu[0]) << b.file;
    }
}

} // namespace
