// The required-strength sheets: the sheet sequence and breaks, the area tables, the summary lines of the floor-area
// methods, and the load take-off and simple-weight blocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "Golden.h"
#include "TestHouse.h"
#include "editor/Recalculate.h"
#include "engine/SeismicShear.h"
#include "model/YukaKindTable.h"
#include "platform/Text.h"
#include "reports/ReportFixture.h"
#include "reports/ReportFormat.h"
#include "reports/ReportTestJob.h"
#include "reports/SheetTexts.h"
#include "reports/pages/DrawKeisan2.h"

namespace {

// Every sheet of one print call at scale 10, header included.
std::vector<Metafile> Sheets(const Document& doc, int* newPages = nullptr) {
    RecordingJob job;
    job.Begin();
    EXPECT_EQ(DrawKeisan2(doc, doc.editor.curPlan, job, 10.0, 0), 0);
    if (newPages)
        *newPages = job.newPages;
    return job.pages;
}

// The y of the first text that starts with prefix, or -1.
int YOf(const Metafile& m, std::u16string_view prefix) {
    for (const Metafile::Record& r : m.records())
        if (r.op == Metafile::Op::Text && r.text.starts_with(prefix))
            return r.points[0].y;
    return -1;
}

std::vector<std::u16string> Starting(const Metafile& m, std::u16string_view prefix) {
    std::vector<std::u16string> out;
    for (const std::u16string& t : m.Texts())
        if (t.starts_with(prefix))
            out.push_back(t);
    return out;
}

std::unique_ptr<Document> Calculated(int storeys, int method) {
    auto doc = House(1.0);
    doc->model.kaisuu[0] = storeys - 1;
    doc->overview.hitsuyouHou = method;
    return doc;
}

// Under the floor-area method: a 4 × 3 m ２階床 on 1F and a 4 × 2 m 軽い屋根 on 2F.
std::unique_ptr<Document> TwoStoreys() {
    auto doc = Calculated(2, 2);
    Add(*doc, 0, 0, Rect(0, 0, 4, 3, 0));
    Add(*doc, 0, 1, Rect(0, 0, 4, 2, 3));
    return doc;
}

TEST(DrawKeisan2Test, OneStoreyWithoutRegionsGivesAFloorSheetAndTheSummary) {
    auto doc = Calculated(1, 2);
    Recalculate(*doc);
    for (int page : {1, 2}) {
        PreviewTarget preview;
        EXPECT_EQ(DrawKeisan2(*doc, doc->editor.curPlan, preview, 10.0, page), page == 1 ? 1 : 0);
    }
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(HasText(sheets[0], u"現況 必要耐力（ 1階床面積）"));
    EXPECT_EQ(YOf(sheets[0], u"矩形"), -1);
    const auto total = Starting(sheets[0], u"　計");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_TRUE(total[0].ends_with(u"   0.000     0.000")) << ToUtf8(total[0]);
    EXPECT_EQ(YOf(sheets[0], u"　計"), 1520); // 147 mm + 5 mm
    EXPECT_TRUE(HasText(sheets[1], u"現況 必要耐力"));
}

TEST(DrawKeisan2Test, EavesTakeNoRowButKeepTheirNumbers) {
    auto doc = Calculated(1, 2);
    Add(*doc, 0, 0, Rect(0, 0, 2, 2, 11));
    Recalculate(*doc);
    Metafile sheet = Sheets(*doc)[0];
    EXPECT_EQ(YOf(sheet, u"矩形"), 1520);
    EXPECT_EQ(YOf(sheet, u" 1 "), -1);
    EXPECT_EQ(YOf(sheet, u"　計"), 1615); // heading 5 + 3.5 + the blank millimetre + 5

    Add(*doc, 0, 0, Rect(4, 3, 0, 0, 0)); // upper left and lower right
    Recalculate(*doc);
    sheet = Sheets(*doc)[0];
    const auto rows = Starting(sheet, u" 2 ");
    ASSERT_EQ(rows.size(), 1u);
    // The name field keeps its width in ideographic blanks; the corners read lower left, then upper right.
    const Model& m = doc->model;
    const std::u16string want = Fmt(u" 2     ２階床　　　　　　　　　　1.00     %-6s    %-6s    %-6s    %-6s   ",
                                    {TextView(m.toorishinXName[0]), TextView(m.toorishinYName[3]),
                                     TextView(m.toorishinXName[4]), TextView(m.toorishinYName[0])});
    EXPECT_EQ(rows[0].substr(0, want.size()), want) << ToUtf8(rows[0]);
    EXPECT_NE(TextView(m.toorishinXName[4]), u"");
}

TEST(DrawKeisan2Test, FortyRectanglesRunOntoAContinuationSheet) {
    auto doc = Calculated(1, 2);
    for (int i = 0; i < 40; ++i)
        Add(*doc, 0, 0, Rect(0, 0, 1, 1, 3));
    Recalculate(*doc);
    int newPages = 0;
    const auto sheets = Sheets(*doc, &newPages);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(newPages, 2);
    EXPECT_EQ(YOf(sheets[0], u" 1 "), 1605);
    // Row 29 is the first past 270 mm and is still drawn; row 30 opens the next sheet below its title, marked
    // （続き）, and the table's headings from 20 mm (25, 28.5 and a blank millimetre), without plan or legend.
    EXPECT_EQ(YOf(sheets[0], u"29 "), 2725);
    EXPECT_EQ(YOf(sheets[0], u"30 "), -1);
    EXPECT_TRUE(HasText(sheets[1], u"現況 必要耐力（ 1階床面積）（続き）"));
    EXPECT_EQ(YOf(sheets[1], u"矩形"), 250);
    EXPECT_EQ(YOf(sheets[1], u"No."), 285);
    EXPECT_EQ(YOf(sheets[1], u"30 "), 335);
    EXPECT_EQ(YOf(sheets[1], u"40 "), 735);
    EXPECT_EQ(YOf(sheets[1], u"(0):"), -1);
    EXPECT_EQ(YOf(sheets[1], u"　計"), 785);
    EXPECT_TRUE(HasText(sheets[2], u"現況 必要耐力"));
    // The preview's second sheet is the continuation, with more to follow.
    PreviewTarget preview;
    EXPECT_EQ(DrawKeisan2(*doc, doc->editor.curPlan, preview, 10.0, 2), 1);
    EXPECT_EQ(YOf(preview.sheet(), u"30 "), 335);
}

TEST(DrawKeisan2Test, SummaryOfTheFloorAreaMethod) {
    struct Case {
        int juuryouKubun;
        bool maxRect;
        std::u16string_view kfl2, kfl1;
    };
    for (const Case& c : {Case{1, true, u"　　　　　　　　　　QＫfl2 ＝1.3 ＋0.07／Ｒf1",
                               u"　　　　　　　　　　QＫfl1 ＝0.40＋0.60×Ｒf1"},
                          Case{2, false, u"　　　　　　　　　　QＫfl2 ＝1.06＋0.15／Ｒf1",
                               u"　　　　　　　　　　QＫfl1 ＝0.53＋0.47×Ｒf1"}}) {
        auto doc = TwoStoreys();
        doc->model.juuryouKubun[0] = c.juuryouKubun;
        if (c.maxRect)
            Add(*doc, 0, 1, Rect(0, 0, 4, 2, 6));
        Recalculate(*doc);
        const StrengthResults& r = doc->strength;
        const auto sheets = Sheets(*doc);
        ASSERT_EQ(sheets.size(), 3u);
        const Metafile& sum = sheets[2];
        EXPECT_EQ(YOf(sum, u"［必要耐力の算出］"), 230);
        EXPECT_EQ(YOf(sum, u"（軟弱地盤割り増し係数）"), 260);
        const auto shape = Starting(sum, u"（形状割り増し係数）");
        ASSERT_EQ(shape.size(), 1u);
        EXPECT_EQ(shape[0].ends_with(u"    （検討階の最大矩形未入力）"), !c.maxRect);
        EXPECT_EQ(Starting(sum, c.kfl2).size(), 1u) << c.juuryouKubun;
        EXPECT_EQ(Starting(sum, c.kfl1).size(), 1u) << c.juuryouKubun;
        EXPECT_EQ(YOf(sum, u"（積雪深さ"), -1);
        EXPECT_TRUE(HasText(sum, Fmt(u"　　　　　　　　　　Ｒf1   ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%7.3f",
                                     {8.0, 12.0, r.kfl[7]})));
        // The whole-building rows, 2F first, multiply out to the engine's Qr.
        const int row2 = YOf(sum, u" 2  "), row1 = YOf(sum, u" 1  ");
        EXPECT_LT(row2, row1);
        EXPECT_TRUE(HasText(sum, Fmt(u" 1   12.000　×%8.3f　×   1.000　×   1.000　×%8.3f　×   1.000　＝　%8.3f",
                                     {r.unitQr[0][0], r.shapeFactor[0][0], r.qr[0][0]})));
        EXPECT_GT(YOf(sum, u"床面積当り必要耐力　１階"), YOf(sum, u"床面積当り必要耐力　２階"));
    }
}

// The weight methods' snow line prints the depth in metres the setting stands for, as the cover does (0.52 is
// 2 m), and the load it adds at 1.3 kN/㎡ a metre, which the engine adds as 5 × the setting.
TEST(DrawKeisan2Test, TheWeightMethodsSnowLineMultipliesOut) {
    for (int method : {0, 1}) {
        auto doc = Calculated(1, method);
        doc->overview.snowDepth = 0.52;
        Add(*doc, 0, 0, Rect(0, 0, 4, 3, 3));
        Recalculate(*doc);
        const auto sheets = Sheets(*doc);
        ASSERT_EQ(sheets.size(), 3u) << method;
        EXPECT_TRUE(HasText(sheets[2], u"（積雪深さによる加算）　  2.00 ｍ × 1.3 ＝ 2.60 kＮ／㎡")) << method;
    }
}

TEST(DrawKeisan2Test, SnowDepthGivesASecondSummaryWithTheSnowLines) {
    auto doc = TwoStoreys();
    doc->overview.snowDepth = 1.5;
    Recalculate(*doc);
    const StrengthResults& r = doc->strength;
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_TRUE(HasText(sheets[2], u"現況 必要耐力　雪なし時"));
    EXPECT_TRUE(HasText(sheets[3], u"現況 必要耐力　積雪時"));
    EXPECT_EQ(YOf(sheets[2], u"（積雪深さ"), -1);
    EXPECT_TRUE(HasText(sheets[3], u"（積雪深さによる加算）　  1.50Ｚ"));
    EXPECT_TRUE(
        HasText(sheets[3], Fmt(u" 2 %8.3f　×%8.3f　×   1.000　×   1.000　×%8.3f　×   1.000　+　   1.500 Z   ＝  %8.3f",
                               {r.calcFloorAreaSnow[0][1], r.unitQrSnow[0][1], r.shapeFactor[0][1], r.qrSnow[0][1]})));
    PreviewTarget preview;
    EXPECT_EQ(DrawKeisan2(*doc, doc->editor.curPlan, preview, 10.0, 3), 1);
    EXPECT_EQ(DrawKeisan2(*doc, doc->editor.curPlan, preview, 10.0, 4), 0);
}

TEST(DrawKeisan2Test, ThreeStoreysPrintRf2AndTheirFourFactors) {
    auto doc = Calculated(3, 2);
    for (int f = 0; f < 3; ++f)
        Add(*doc, 0, f, Rect(0, 0, 4, 3 - f, 0));
    Recalculate(*doc);
    const StrengthResults& r = doc->strength;
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_TRUE(HasText(sheets[3], Fmt(u"　　　　　　　　　 Ｒf2 ＝ ３階床面積／２階床面積 ＝ %7.3f ／%7.3f ＝%7.3f",
                                       {4.0, 8.0, r.kfl[8]})));
    EXPECT_EQ(Starting(sheets[3], u"　　　　　　　　　　QＫfl").size(), 4u);
    EXPECT_LT(YOf(sheets[3], u"床面積当り必要耐力　３階"), YOf(sheets[3], u"床面積当り必要耐力　１階"));
}

// The load take-off: a two-storey house with walls on both storeys, a roof above and a floor below.
std::unique_ptr<Document> TakeOffHouse() {
    auto doc = Calculated(2, 0);
    for (int f = 0; f < 2; ++f) {
        Add(*doc, 0, f, Wall(0, 0, 4, 0));
        Add(*doc, 0, f, Wall(0, 3, 4, 3));
        Add(*doc, 0, f, Wall(0, 0, 0, 3));
        Add(*doc, 0, f, Wall(4, 0, 4, 3));
    }
    Add(*doc, 0, 0, Rect(0, 0, 4, 3, 0));
    Add(*doc, 0, 1, Rect(0, 0, 4, 3, 3));
    YagiriRec g = Gable(0, 0, 4, 0, 0.5);
    g.omosa = OMOSA_KARUI, g.katachi = YAGIRI_RYOUNAGARE, g.koubai = 0.5;
    Add(*doc, 0, 1, g);
    return doc;
}

TEST(DrawKeisan2Test, TakeOffSummaryAddsUpToTheEnginesStoreyWeights) {
    auto doc = TakeOffHouse();
    Recalculate(*doc);
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_TRUE(HasText(sheets[0], u"現況 必要耐力（ 1階重量）"));
    const Metafile& sum = sheets[2];
    const auto rows = Starting(sum, u" ");
    // Read the storey rows back: region, wall, gable, storey weight.
    double region[2] = {}, wall[2] = {}, gable[2] = {}, storey[2] = {};
    for (int f = 0; f < 2; ++f) {
        const int y = YOf(sum, Fmt(u"%2i  ", {f + 1}));
        ASSERT_GT(y, 0);
        for (const Metafile::Record& rec : sum.records())
            if (rec.op == Metafile::Op::Text && rec.points[0].y == y) {
                std::u16string t = rec.text;
                std::replace(t.begin(), t.end(), u'　', u' ');
                const std::string line = ToUtf8(t);
                int storeyNo = 0;
                ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %lf", &storeyNo, &region[f], &wall[f]), 3) << line;
                const std::size_t upper = line.find("(上部)");
                ASSERT_EQ(
                    std::sscanf(line.c_str() + upper + std::string("(上部)").size(), "%lf %lf", &gable[f], &storey[f]),
                    2)
                    << line;
            }
    }
    // 2F first; its walls' lower half is carried by 1F and shown on the line under it; none under 1F.
    EXPECT_LT(YOf(sum, u" 2  "), YOf(sum, u" 1  "));
    const auto lower = Starting(sum, u"            　");
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(lower[0], Fmt(u"            　%8.3f÷2(下部)", {wall[1]}));
    EXPECT_GT(YOf(sum, u"            　"), YOf(sum, u" 2  "));
    EXPECT_LT(YOf(sum, u"            　"), YOf(sum, u" 1  "));
    const StrengthResults& r = doc->strength;
    EXPECT_NEAR(region[1] + wall[1] / 2 + gable[1], r.storeyWeight[0][1] / 1000.0, 0.002);
    EXPECT_NEAR(region[0] + wall[0] / 2 + wall[1] / 2 + gable[0], r.storeyWeight[0][0] / 1000.0, 0.002);
    EXPECT_NEAR(storey[0], r.storeyWeight[0][0] / 1000.0, 0.0005);
    EXPECT_GT(gable[1], 0.0);
    // The Qr table's 0.2 column.
    const auto qr = Starting(sum, u" 1  ");
    EXPECT_NE(qr.back().find(u"　    　   0.200　　 "), std::u16string::npos) << ToUtf8(qr.back());
}

TEST(DrawKeisan2Test, TakeOffRowsOfRegionsAndGables) {
    auto doc = Calculated(1, 0);
    doc->overview.snowDepth = 1.0;
    Add(*doc, 0, 0, Rect(0, 0, 5, 2, 3)); // 10 ㎡ 軽い屋根
    Add(*doc, 0, 0, Rect(0, 0, 5, 2, 0)); // ２階床: no snow
    YukaRectRec own = Rect(0, 0, 1, 1, 9);
    own.omosaValue = 123.9;
    Add(*doc, 0, 0, own);
    for (int omosa : {OMOSA_KOBETSU, OMOSA_KARUI}) {
        YagiriRec g = Gable(0, 0, 2, 0, 0.3);
        g.omosa = omosa, g.omosaValue = 600.0, g.katachi = YAGIRI_KATANAGARE, g.koubai = 0.4;
        Add(*doc, 0, 0, g);
    }
    Recalculate(*doc);
    const Model& m = doc->model;
    const double unit = m.yukaUnitWeight[YUKA_WEIGHT_ROOF][0], w = unit * 10.0 / 1000.0;
    const Metafile sheet = Sheets(*doc)[0];
    const auto r1 = Starting(sheet, u" 1     ");
    ASSERT_EQ(r1.size(), 2u); // the roof, then the first gable
    EXPECT_TRUE(r1[0].ends_with(Fmt(u"%8.3f (%8.3f)", {w, w + 50.0}))) << ToUtf8(r1[0]);
    const auto r2 = Starting(sheet, u" 2     ");
    ASSERT_EQ(r2.size(), 2u);
    const double floor = m.yukaUnitWeight[YUKA_WEIGHT_FLOOR][0] * 10.0 / 1000.0;
    EXPECT_TRUE(r2[0].ends_with(Fmt(u"%8.3f (%8.3f)", {floor, floor}))) << ToUtf8(r2[0]);
    // An individual weight is weighed and listed in whole N/㎡; a roof of 1 ㎡ under 1 m of snow adds 5 kN.
    const auto r3 = Starting(sheet, u" 3     ");
    ASSERT_EQ(r3.size(), 1u);
    EXPECT_TRUE(r3[0].ends_with(Fmt(u"    123       0       0　   0.123 (   5.123)", {}))) << ToUtf8(r3[0]);
    // A 600 N/㎡ individual gable weighs like a light one (the light exterior wall's 600).
    ASSERT_EQ(m.gaihekiUnitWeight[0], 600.0);
    EXPECT_EQ(r1[1].substr(2), r2[1].substr(2));
    EXPECT_TRUE(HasText(sheet, Fmt(u"　                                                                                "
                                   u" %2i階屋根床等計  ＝  %8.3f (%8.3f)",
                                   {1, w + floor + 0.123, w + 50.0 + floor + 0.123 + 5.0})));
}

TEST(DrawKeisan2Test, WallsOnlyStoreyOpensWithTheWallTable) {
    auto doc = Calculated(1, 0);
    Add(*doc, 0, 0, Wall(0, 0, 4, 0));
    Recalculate(*doc);
    const Metafile sheet = Sheets(*doc)[0];
    EXPECT_EQ(YOf(sheet, u"壁　"), 1570);
    EXPECT_EQ(YOf(sheet, u"矩形"), -1);
    // No region total; the wall total stands however small.
    const auto texts = sheet.Texts();
    const auto has = [&](std::u16string_view part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::u16string& t) { return t.find(part) != t.npos; });
    };
    EXPECT_FALSE(has(u"屋根床等計"));
    EXPECT_TRUE(has(u" 1階壁計  ＝  "));
}

// A total or a heading block starts only where it and a row after it fit above the break line. Twenty-five walls
// end at 266 mm: the wall total (10 mm) with a row more would pass 270 mm, so it opens the next sheet under the
// title and the wall table's headings (from 20 + 10 mm), and the gable table follows it there with its first row.
TEST(DrawKeisan2Test, ATotalNearTheFootOpensTheNextSheetWithTheTableAfterIt) {
    auto doc = Calculated(1, 0);
    for (int i = 0; i < 25; ++i)
        Add(*doc, 0, 0, Wall(0, i, 4, i));
    Add(*doc, 0, 0, Gable(0, 0, 4, 0, 0.5));
    Recalculate(*doc);
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 3u); // two floor sheets and the summary
    EXPECT_EQ(YOf(sheets[0], u"25     "), 2660);
    EXPECT_EQ(YOf(sheets[0], u"　   "), -1);
    EXPECT_EQ(YOf(sheets[0], u"矢切等"), -1);
    EXPECT_TRUE(HasText(sheets[1], u"現況 必要耐力（ 1階重量）（続き）"));
    EXPECT_EQ(YOf(sheets[1], u"壁　"), 300);
    EXPECT_EQ(YOf(sheets[1], u"　   "), 490);
    EXPECT_EQ(YOf(sheets[1], u"矢切等"), 590);
    EXPECT_EQ(YOf(sheets[1], u" 1     "), 720);
    EXPECT_EQ(Starting(sheets[0], u" 1     ").size() + Starting(sheets[1], u" 1     ").size(), 2u);
}

TEST(DrawKeisan2Test, SimpleWeightsOfOneStorey) {
    auto doc = Calculated(1, 1);
    Add(*doc, 0, 0, Rect(0, 0, 4, 3, 3));
    Recalculate(*doc);
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_NE(YOf(sheets[0], u"　屋根計"), -1);
    const Metafile& sum = sheets[1];
    const StrengthResults& r = doc->strength;
    const double roof = TANI_JUURYOU[doc->model.tanijuuryouKubun[0][0]][0];
    EXPECT_TRUE(
        HasText(sum, Fmt(u" 1  %8.3f　×%8.3f  ＝　%8.3f", {roof, r.roofAreaSum[0][0], roof * r.roofAreaSum[0][0]})));
    EXPECT_EQ(Starting(sum, u" 1階上部").size(), 1u);
    EXPECT_EQ(Starting(sum, u" 2階下部").size(), 0u);
    const int floors = YOf(sum, u"床･積載重量");
    EXPECT_EQ(YOf(sum, u"階  　 kＮ／㎡　    ㎡　　　   kＮ") + 60, YOf(sum, u"振動特性係数 Rt"));
    EXPECT_GT(floors, 0);
}

TEST(DrawKeisan2Test, QuarterMethodListsTheStripsOfEveryStorey) {
    auto doc = TwoStoreys();
    doc->overview.banHou = 1;
    doc->overview.snowDepth = 1.0;
    Recalculate(*doc);
    const StrengthResults& r = doc->strength;
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 4u);
    // Each floor sheet ends with its own storey's strip areas.
    EXPECT_TRUE(HasText(sheets[1], u"2 階"));
    EXPECT_TRUE(HasText(
        sheets[1], Fmt(u"　　　　%8.3f  %8.3f  　　　　%8.3f  %8.3f",
                       {r.regionArea[0][0][1], r.regionArea[1][0][1], r.regionArea[2][0][1], r.regionArea[3][0][1]})));
    for (int pass = 0; pass < 2; ++pass) {
        const Metafile& sum = sheets[2 + pass];
        EXPECT_EQ(Starting(sum, u" 2  Ｘ").size() + Starting(sum, u" 2  Ｙ").size(), 4u);
        const double a = r.regionArea[3][0][0], u = r.unitQrRegion[3][0][0], b = r.shapeFactor[0][0];
        const std::u16string want =
            pass == 0 ? Fmt(u"%2i  Ｙ　 ロ%8.3f　×%8.3f×%8.3f×%8.3f×%8.3f　×%8.3f　＝　%8.3f",
                            {1, a, u, 1.0, 1.0, b, 1.0, r.qrRegion[3][0][0]})
                      : Fmt(u"%2i  Ｙ　 ロ%8.3f　×%8.3f×%8.3f×%8.3f×%8.3f　×%8.3f　+　%8.3f Z   ＝  %8.3f",
                            {1, a, u, 1.0, 1.0, b, 1.0, 1.0, r.qrRegionSnow[3][0][0]});
        EXPECT_TRUE(HasText(sum, want)) << ToUtf8(want);
        EXPECT_GT(YOf(sum, u" 1  Ｙ　 ロ"), YOf(sum, u" 2  Ｘ　 ａ"));
    }
}

TEST(DrawKeisan2Test, ReportFixtureSheets) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    for (const auto& [page, name] : {std::pair{1, "floor1"}, std::pair{3, "summary"}}) {
        PreviewTarget preview;
        DrawKeisan2(*doc, doc->editor.curPlan, preview, 10.0, page);
        EXPECT_TRUE(MatchesGolden("DrawKeisan2", name, preview.sheet().Dump()));
    }
}

} // namespace
