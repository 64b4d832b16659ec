#include "model/HouseLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds up the widths a layout declares. The writer and the readers walk the same declaration, so a wrong width would
// still come back from a round trip: these sums are held against the widths the format gives.
struct Widths {
    int bytes = 0;
    template <class... T> void operator()(const FileField& f, T&...) { bytes += f.width; }
};

template <class Rec> int LineWidth() {
    Rec r{};
    Widths w;
    LineLayout(w, r);
    return w.bytes;
}

TEST(HouseLayoutTest, RecordLinesHaveTheWidthsOfTheFormat) {
    struct Case {
        const char* kind;
        int width, expected;
    } cases[] = {
        {"hashira", LineWidth<HashiraRec>(), 9 * 5},
        {"kabe", LineWidth<KabeRec>(), 8 * 5 + 2 * 7 + 10 * 5 + 5 * 7 + 5},
        {"hari", LineWidth<HariRec>(), 7 * 5 + 2 * 7},
        {"yagiri", LineWidth<YagiriRec>(), 7 * 5 + 3 * 7},
        {"yukaRect", LineWidth<YukaRectRec>(), 7 * 5 + 7},
        {"yukaTri", LineWidth<YukaTriRec>(), 9 * 5 + 7},
        {"yukashiyouRect", LineWidth<YukashiyouRectRec>(), 6 * 5},
        {"yukashiyouTri", LineWidth<YukashiyouTriRec>(), 8 * 5},
        {"moji", LineWidth<MojiRec>(), 5 * 5 + 82},
        {"kiso", LineWidth<KisoRec>(), 6 * 5},
        {"sen", LineWidth<SenRec>(), 5 * 5 + 4 * 7 + 5 + 8},
        {"senbun", LineWidth<SenbunRec>(), 5 * 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.width, c.expected) << c.kind;
}

TEST(HouseLayoutTest, LibraryGridAndPerRecordEntriesHaveTheWidthsOfTheFormat) {
    auto m = std::make_unique<Model>();
    auto width = [&](auto layout, auto& rec) {
        Widths w;
        layout(w, rec);
        return w.bytes;
    };
    EXPECT_EQ(width(TSUCHI_ROW, m->tsuchiYouso[0]), 10 + 8 + 8 + 4 + 66);
    EXPECT_EQ(width(SUJI_ROW, m->sujiYouso[0]), 10 + 8 + 8 + 4 + 2 + 66);
    EXPECT_EQ(width(MENZAI_ROW, m->menzaiYouso[0]), 10 + 8 + 8 + 4 + 2 + 2 + 66);
    Widths library, grid;
    LibraryLayout(library, *m);
    GridLayout(grid, *m);
    EXPECT_EQ(library.bytes, 6 * 96 + 13 * 98 + 44 * 100);
    EXPECT_EQ(grid.bytes, 2 * 200 * 8 + 2 * 200 * 5 + 8);
    // The per-record rows without their NULs, as the previous format stores them.
    EXPECT_EQ(width(WALL_WEIGHT_ENTRY, m->kabe[0][0][0]), 12);
    EXPECT_EQ(width(REGION_WEIGHT_ENTRY, m->yukaRect[0][0][0]), 19);
    EXPECT_EQ(width(TSUIKA_ENTRY, m->yukaTri[0][0][0]), 7);
}

} // namespace
