// The region-kind table held against the method's lists of the kinds that count for each quantity.
#include "model/YukaKindTable.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace {

struct ColumnCase {
    const char* column;
    bool YukaKindRow::*field;
    std::set<int> kinds; // the kinds that count; every other kind does not
};

// clang-format off
const ColumnCase COLUMNS[] = {
    {"F floor area",           &YukaKindRow::floorArea,       {0, 1, 2, 3, 4, 8, 9, 14, 15, 16, 17, 18, 19}},
    {"C area for calculation", &YukaKindRow::calcFloorArea,   {0, 1, 2, 3, 4, 5, 8, 9, 14, 15, 16, 17, 18, 19}},
    {"K wall-basis area",      &YukaKindRow::kaberyouMenseki, {0, 3, 4, 5, 8, 9, 14, 15, 16, 17, 18, 19}},
    {"N snow",                 &YukaKindRow::snow,            {2, 3, 4, 8, 9, 10, 11, 12, 13, 17, 18, 19}},
    {"R 屋根計",               &YukaKindRow::roofAreaSum,     {3, 4, 8, 9}},
    {"W 壁計",                 &YukaKindRow::wallAreaSum,     {0, 1, 3, 4, 5, 8, 9, 14, 15, 16}},
    {"L 床計",                 &YukaKindRow::floorAreaSum,    {0, 2, 5, 14, 15, 16}},
    // The outline leaves out balconies, 小屋裏収納, 最大矩形, 独立荷重 and the eaves.
    {"outline",                &YukaKindRow::outline,         {0, 1, 3, 4, 8, 9, 14, 15, 16}},
    {"regionArea",             &YukaKindRow::regionArea,      {0, 1, 2, 3, 4, 8, 9, 14, 15, 16, 17, 18, 19}},
    {"regionKaberyou",         &YukaKindRow::regionKaberyou,  {0, 3, 4, 8, 9, 14, 15, 16, 17, 18, 19}},
    // ２階床, 重い床, 非常に重い床, 個別荷重の床: a storey stands on them.
    {"desumiRegion",           &YukaKindRow::desumiRegion,    {0, 14, 15, 16}},
};
// clang-format on

TEST(YukaKindTableTest, EveryColumnCountsExactlyItsKinds) {
    for (const ColumnCase& c : COLUMNS)
        for (int kind = 0; kind < YUKA_KINDS; ++kind)
            EXPECT_EQ(YukaKindOf(kind).*c.field, c.kinds.count(kind) == 1) << c.column << ", kind " << kind;
}

TEST(YukaKindTableTest, UnitWeightRowByKind) {
    constexpr int F = YUKA_WEIGHT_FLOOR, B = YUKA_WEIGHT_BALCONY, R = YUKA_WEIGHT_ROOF, E = YUKA_WEIGHT_EAVES;
    const struct {
        int kind;
        int group;
        int weightClass; // read only for the four table groups
    } cases[] = {
        {0, F, 0},
        {14, F, 1},
        {15, F, 2}, // floors
        {2, B, 0},
        {17, B, 1},
        {18, B, 2}, // balconies
        {3, R, 0},
        {4, R, 1},
        {8, R, 2}, // roofs
        {10, E, 0},
        {11, E, 1},
        {12, E, 2}, // eaves
        {9, YUKA_WEIGHT_KOBETSU, 0},
        {13, YUKA_WEIGHT_KOBETSU, 0},
        {16, YUKA_WEIGHT_KOBETSU, 0},
        {19, YUKA_WEIGHT_KOBETSU, 0},
        {1, YUKA_WEIGHT_NONE, 0},
        {5, YUKA_WEIGHT_NONE, 0},
        {6, YUKA_WEIGHT_NONE, 0},
        {7, YUKA_WEIGHT_NONE, 0},
    };
    std::set<int> seen;
    for (const auto& c : cases) {
        const YukaKindRow& row = YukaKindOf(c.kind);
        EXPECT_EQ(row.weightGroup, c.group) << "kind " << c.kind;
        if (c.group <= YUKA_WEIGHT_EAVES) {
            EXPECT_EQ(row.weightClass, c.weightClass) << "kind " << c.kind;
        }
        seen.insert(c.kind);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(YUKA_KINDS)); // every kind has its case
}

TEST(YukaKindTableTest, AValueThatIsNoKindCountsForNothing) {
    for (int kind : {-1, YUKA_KINDS, INT_MIN, INT_MAX}) {
        const YukaKindRow& row = YukaKindOf(kind);
        for (const ColumnCase& c : COLUMNS)
            EXPECT_FALSE(row.*c.field) << c.column << ", value " << kind;
        EXPECT_EQ(row.weightGroup, YUKA_WEIGHT_NO_KIND) << "value " << kind;
    }
}

} // namespace
