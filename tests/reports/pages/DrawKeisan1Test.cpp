// The planning sheets: one per storey, the wall legend's keys and texts, the samples they draw, and the reviewed
// drawing of the report fixture's two sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include "Golden.h"
#include "TestHouse.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "overview/gaiyou2.h"
#include "platform/Palette.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "reports/ReportFormat.h"
#include "reports/ReportTestJob.h"
#include "reports/SheetTexts.h"
#include "reports/pages/DrawKeisan1.h"
#include "reports/pages/DrawKeisan1Legend.h"

namespace {

using Op = Metafile::Op;

KabeRec Elements(int suji, int tanbu, int tasuki, int tsuchi, int menzai1, int menzai2) {
    KabeRec k = Wall(0, 0, 1, 0);
    k.suji = suji, k.tanbu = tanbu, k.tasuki = tasuki, k.tsuchi = tsuchi, k.menzai1 = menzai1, k.menzai2 = menzai2;
    return k;
}

TEST(DrawKeisan1Test, OneSheetPerStoreyFirstFloorFirst) {
    auto doc = House(0.91); // two storeys
    ASSERT_EQ(doc->model.kaisuu[0], 1);
    for (int page : {1, 2}) {
        PreviewTarget preview;
        EXPECT_EQ(DrawKeisan1(*doc, doc->editor.curPlan, preview, 10.0, page), page == 1 ? 1 : 0);
        const auto texts = preview.sheet().Texts();
        const std::u16string title = Fmt(u"現況 平面図（%2i階）", {page});
        EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << page;
    }
    RecordingJob job;
    ASSERT_TRUE(job.Begin());
    EXPECT_EQ(DrawKeisan1(*doc, doc->editor.curPlan, job, 23.6, 0), 0);
    EXPECT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.newPages, 1);
}

TEST(DrawKeisan1Test, LegendKeysInWallOrderAtMostSixteenSorted) {
    auto doc = House();
    // Twenty face rows, 21 down to 2: the first sixteen met are 21..6.
    for (int row = 21; row >= 2; --row)
        Add(*doc, 0, 0, Elements(0, 0, 0, 0, row, 0));
    std::vector<int> want;
    for (int row = 6; row <= 21; ++row)
        want.push_back(row * LEGEND_KEY_FACE);
    EXPECT_EQ(KabeLegendKeys(*doc, 0, 0), want);
}

TEST(DrawKeisan1Test, LegendKeysByElement) {
    struct Case {
        const char* what;
        KabeRec wall;
        int shindanHou;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"all 不明", Elements(1, 0, 0, 1, 1, 1), 2, {1}},
        {"all 不明 with method 3", Elements(1, 0, 0, 1, 1, 1), 3, {1, 2}},
        {"one face 不明", Elements(0, 0, 0, 0, 1, 5), 2, {5 * 2048}},
        {"one face 不明 with method 3", Elements(0, 0, 0, 0, 0, 1), 3, {2}},
        {"crossed B2 金物告示 with mud and faces",
         Elements(4, 3, 1, 3, 2, 2),
         2,
         {4 * 8 + 3 * 2 + 1, 3 * 128, 2 * 2048}},
        {"a damaged mud row no key can hold", Elements(0, 0, 0, 20, 0, 0), 2, {}},
        {"a damaged end fixing", Elements(4, 4, 0, 0, 0, 0), 2, {}},
    };
    for (const Case& c : cases) {
        auto doc = House();
        doc->overview.shindanHou = c.shindanHou;
        Add(*doc, 0, 0, c.wall);
        EXPECT_EQ(KabeLegendKeys(*doc, 0, 0), c.keys) << c.what;
    }
    // The same brace one-way and crossed: two entries.
    auto doc = House();
    Add(*doc, 0, 0, Elements(5, 2, 1, 0, 0, 0));
    Add(*doc, 0, 0, Elements(5, 2, 0, 0, 0, 0));
    EXPECT_EQ(KabeLegendKeys(*doc, 0, 0), (std::vector<int>{44, 45}));
}

TEST(DrawKeisan1Test, EntryTextsByKey) {
    auto doc = House();
    const Model& m = doc->model;
    auto kigou = [](const auto& row) { return std::u16string(TextView(row.kigou)); };
    struct Case {
        int key;
        std::u16string symbol, name;
        double strength;
    };
    const Case cases[] = {
        {1, kigou(m.menzaiYouso[1]), std::u16string(TextView(m.menzaiYouso[1].meishou)), 2.0},
        {2, kigou(m.menzaiYouso[1]), std::u16string(TextView(m.menzaiYouso[1].meishou)), 1.0},
        // B2 nailed: row 5, starred; 金物告示: row 4, unstarred; crossed: "W" before the star.
        {4 * 8 + 0 * 2 + 0, kigou(m.sujiYouso[5]) + u"*", u"筋かい30x90一方向くぎ打ち", m.sujiYouso[5].tairyoku},
        {4 * 8 + 3 * 2 + 0, kigou(m.sujiYouso[4]), u"筋かい30x90一方向金物告示", m.sujiYouso[4].tairyoku},
        {4 * 8 + 0 * 2 + 1, kigou(m.sujiYouso[5]) + u"W*", u"筋かい30x90たすき掛けくぎ打ち", m.sujiYouso[5].tairyoku},
        {3 * 128, kigou(m.tsuchiYouso[3]), u"土壁" + std::u16string(TextView(m.tsuchiYouso[3].meishou)),
         m.tsuchiYouso[3].tairyoku},
        {5 * 2048, kigou(m.menzaiYouso[5]), std::u16string(TextView(m.menzaiYouso[5].meishou)),
         m.menzaiYouso[5].tairyoku},
        // A row outside its table: nothing.
        {15 * 128, u"", u"", 0.0},
        {50 * 2048, u"", u"", 0.0},
    };
    for (const Case& c : cases) {
        const LegendEntryText t = LegendEntryTextOf(m, c.key);
        EXPECT_EQ(t.symbol, c.symbol) << c.key;
        EXPECT_EQ(t.name, c.name) << c.key;
        EXPECT_DOUBLE_EQ(t.strength, c.strength) << c.key;
    }
}

// The first sheet of a house whose one wall is given, in the preview at scale 10.
Metafile SheetWith(Document& doc, const KabeRec& wall) {
    Add(doc, 0, 0, wall);
    PreviewTarget preview;
    DrawKeisan1(doc, doc.editor.curPlan, preview, 10.0, 1);
    return preview.sheet();
}

bool HasFill(const Metafile& mf, Colour colour) {
    const auto polygons = mf.Of(Op::Polygon);
    return std::any_of(polygons.begin(), polygons.end(), [&](const Metafile::Record& r) {
        return r.brush == Brush{colour, BrushStyle::Solid};
    });
}

TEST(DrawKeisan1Test, SamplesOfTheEntries) {
    {
        auto doc = House();
        const Metafile mf = SheetWith(*doc, Elements(1, 0, 0, 1, 1, 1));
        const auto texts = mf.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), u" 2.00"), texts.end());
        EXPECT_TRUE(HasFill(mf, MakeColour(240, 200, 240))); // the 不明 band
    }
    {
        auto doc = House();
        const Metafile mf = SheetWith(*doc, Elements(4, 0, 0, 0, 0, 0));
        EXPECT_TRUE(HasFill(mf, PALETTE[PAL_BRACE + 3]));
        const auto texts = mf.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), u"柱脚"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), u"筋かい30x90一方向くぎ打ち"), texts.end());
    }
    {
        // An element of strength 0: its symbol and name, no strength.
        auto doc = House();
        doc->model.tsuchiYouso[2].tairyoku = 0.0;
        const Metafile mf = SheetWith(*doc, Elements(0, 0, 0, 2, 0, 0));
        const auto texts = mf.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), TextView(doc->model.tsuchiYouso[2].kigou)), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(),
                            u"土壁" + std::u16string(TextView(doc->model.tsuchiYouso[2].meishou))),
                  texts.end());
        // The plan above prints the wall's own value; the legend below the frame prints none.
        for (const auto& rec : mf.Of(Metafile::Op::Text))
            if (rec.points[0].y > 2000) {
                EXPECT_NE(rec.text, u" 0.00");
            }
    }
}

TEST(DrawKeisan1Test, AnEmptyGridDrawsAtOneToFifty) {
    auto doc = House();
    Recalculate(*doc);
    ASSERT_GT(doc->grid.dataRange[0], doc->grid.dataRange[1]);
    PreviewTarget preview;
    DrawKeisan1(*doc, doc->editor.curPlan, preview, 10.0, 1);
    // The legend's rigidity circle reaches 0.1 m at plan scale each way: at 20 mm per m, 20 units.
    const auto ellipses = preview.sheet().Of(Op::Ellipse);
    ASSERT_FALSE(ellipses.empty());
    const auto& mass = ellipses.back();
    EXPECT_EQ(mass.points, (std::vector<Point>{{1470 - 20, 2070 - 20}, {1470 + 21, 2070 + 21}}));
}

TEST(DrawKeisan1Test, TextsMarksAndLinesOutsideTheWallsStayInTheFrameWithTheBoxesOff) {
    NullMainWindowPort port;
    ScriptedPrompter prompter;
    auto doc = StartedDocument(port);
    ASSERT_EQ(OpenHouse(*doc, port, prompter, std::string(YOTA_TEST_DATA) + "/house-report.kzm"), 1);
    CommitOverviewAtLoad(*doc, doc->editor.curPlan, port);
    // 室名等 and 自由線 as the program starts: the grid range leaves out the north mark two modules right of the
    // walls and the free line two modules below them, which used to land 225 mm from the left edge and on the
    // legend's 剛心 and 重心 at 205 mm.
    ASSERT_EQ(doc->editor.cshitsumeiChecked, 0);
    ASSERT_EQ(doc->editor.cjiyuuChecked, 0);
    Recalculate(*doc);
    PreviewTarget preview;
    DrawKeisan1(*doc, doc->editor.curPlan, preview, 10.0, 1);
    const Metafile& sheet = preview.sheet();
    const auto* north = TextRecord(sheet, u"北");
    ASSERT_TRUE(north);
    EXPECT_GT(north->points[0].x, 200);
    EXPECT_LT(north->points[0].x + north->font.height, 2000); // the frame runs from 20 to 200 mm
    bool red = false;
    for (const auto& line : sheet.Of(Op::Line))
        if (line.pen.colour == MakeColour(255, 0, 0) && line.pen.style == PenStyle::DashDot) {
            red = true;
            EXPECT_LT(line.points[0].y, 2000); // above the frame's foot and the legend below it
            EXPECT_LT(line.points[0].x, 2000);
            EXPECT_LT(line.points[1].x, 2000);
        }
    EXPECT_TRUE(red);
}

TEST(DrawKeisan1Test, ReportFixtureSheets) {
    NullMainWindowPort port;
    ScriptedPrompter prompter;
    auto doc = StartedDocument(port);
    ASSERT_EQ(OpenHouse(*doc, port, prompter, std::string(YOTA_TEST_DATA) + "/house-report.kzm"), 1);
    CommitOverviewAtLoad(*doc, doc->editor.curPlan, port);
    // 室名等 and 自由線 ticked: the plan takes in the fixture's texts, north arrow and free lines.
    doc->editor.cshitsumeiChecked = doc->editor.cjiyuuChecked = 1;
    Recalculate(*doc);
    for (int page : {1, 2}) {
        PreviewTarget preview;
        DrawKeisan1(*doc, doc->editor.curPlan, preview, 10.0, page);
        EXPECT_TRUE(MatchesGolden("DrawKeisan1", "floor" + std::to_string(page), preview.sheet().Dump()));
    }
}

} // namespace
