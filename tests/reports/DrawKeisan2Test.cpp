// The required-strength sheets: the sheet sequence and breaks, the area tables, the summary lines of the floor-area
// methods, and the load take-off and simple-weight blocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportTestJob.h"
#include "SheetTexts.h"
#include "TestHouse.h"
#include "editor/Recalculate.h"
#include "platform/Text.h"
#include "reports/DrawKeisan2.h"
#include "reports/ReportFormat.h"

namespace {

// Every sheet of one print call at scale 10, header included.
std::vector<Metafile> Sheets(const Document& doc, int* newPages = nullptr) {
    RecordingJob job;
    job.Begin();
    // Page 0 prints every sheet into the job. DrawKeisan2 returns 0 here, and `newPages` is left
    // at one fewer than the number of sheets recorded.
    EXPECT_EQ(DrawKeisan2(doc, job, 10.0, 0), 0);
    if (newPages)
        *newPages = job.newPages;
    return job.pages;
}

// The y of the first text that starts with prefix, or -1.
int YOf(const Metafile& m, std::u16string_view prefix) {
    // Records are scanned in drawing order, so the first match wins. The y is in device units, so
    // at scale 10 a value of 1520 is 152 mm.
    for (const Metafile::Record& r : m.records())
        if (r.op == Metafile::Op::Text && r.text.starts_with(prefix))
            return r.points[0].y;
    return -1;
}

// Every matching text is kept in drawing order, so callers can count how often a line was printed.
std::vector<std::u16string> Starting(const Metafile& m, std::u16string_view prefix) {
    std::vector<std::u16string> out;
    for (const std::u16string& t : m.Texts())
        if (t.starts_with(prefix))
            out.push_back(t);
    return out;
}

// `kaisuu` holds the storeys less one, so a single storey stores 0. Callers add their regions and
// call Recalculate themselves.
std::unique_ptr<Document> Calculated(int storeys, int method) {
    auto doc = House(1.0);
    doc->model.kaisuu[0] = storeys - 1;
    doc->overview.hitsuyouHou = method;
    return doc;
}

TEST(DrawKeisan2Test, OneStoreyWithoutRegionsGivesAFloorSheetAndTheSummary) {
    auto doc = Calculated(1, 2);
    Recalculate(*doc);
    // In the preview, DrawKeisan2 returns 1 while another sheet follows and 0 on the last.
    for (int page : {1, 2}) {
        PreviewTarget preview;
        EXPECT_EQ(DrawKeisan2(*doc, preview, 10.0, page), page == 1 ? 1 : 0);
    }
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(HasText(sheets[0], u"現況 必要耐力（ 1階床面積）"));
    EXPECT_EQ(YOf(sheets[0], u"矩形"), -1);
    const auto total = Starting(sheets[0], u"　計");
    ASSERT_EQ(total.size(), 1u);
    // With no regions, both columns of the total print as zero.
    EXPECT_TRUE(total[0].ends_with(u"   0.000     0.000")) << ToUtf8(total[0]);
    EXPECT_EQ(YOf(sheets[0], u"　計"), 1520); // 147 mm + 5 mm
    EXPECT_TRUE(HasText(sheets[1], u"現況 必要耐力"));
}

TEST(DrawKeisan2Test, EavesTakeNoRowButKeepTheirNumbers) {
    auto doc = Calculated(1, 2);
    // This region prints the rectangle heading at 152 mm but no row numbered 1.
    Add(*doc, 0, 0, Rect(0, 0, 2, 2, 11));
    Recalculate(*doc);
    Metafile sheet = Sheets(*doc)[0];
    EXPECT_EQ(YOf(sheet, u"矩形"), 1520);
    EXPECT_EQ(YOf(sheet, u" 1 "), -1);
    // The total moves down by 95 units from the empty sheet's 1520, which is 9.5 mm.
    EXPECT_EQ(YOf(sheet, u"　計"), 1615); // heading 5 + 3.5 + the blank millimetre + 5

    // This region is numbered 2, because the first region still holds number 1.
    Add(*doc, 0, 0, Rect(4, 3, 0, 0, 0)); // upper left and lower right
    Recalculate(*doc);
    sheet = Sheets(*doc)[0];
    const auto rows = Starting(sheet, u" 2 ");
    ASSERT_EQ(rows.size(), 1u);
    // The name field keeps its width in ideographic blanks; the corners read lower left, then upper right.
    const Model& m = doc->model;
    // Each `%-6s` pads its name to six characters. The four corner names come from the X and Y
    // name tables at the indices shown.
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
    // Three sheets are recorded: the first floor sheet, its continuation and the summary. The job
    // opens a new page for each after the first, giving 2.
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(newPages, 2);
    // Rows are 4 mm apart, since (2725 − 1605) / 28 = 40 units.
    EXPECT_EQ(YOf(sheets[0], u" 1 "), 1605);
    // Row 29 is the first past 270 mm and is still drawn; row 30 opens the next sheet at 20 + 4 mm, without title,
    // plan or headings.
    EXPECT_EQ(YOf(sheets[0], u"29 "), 2725);
    EXPECT_EQ(YOf(sheets[0], u"30 "), -1);
    // Row 40 lands at 24 + 10 × 4 = 64 mm, and the total follows 5 mm below at 69 mm.
    EXPECT_EQ(YOf(sheets[1], u"30 "), 240);
    EXPECT_EQ(YOf(sheets[1], u"40 "), 640);
    EXPECT_EQ(YOf(sheets[1], u"矩形"), -1);
    EXPECT_EQ(YOf(sheets[1], u"(0):"), -1);
    EXPECT_EQ(YOf(sheets[1], u"　計"), 690);
    EXPECT_TRUE(HasText(sheets[2], u"現況 必要耐力"));
    // The preview's second sheet is the continuation, with more to follow.
    PreviewTarget preview;
    // The continuation returns 1 because the summary sheet still follows it.
    EXPECT_EQ(DrawKeisan2(*doc, preview, 10.0, 2), 1);
    EXPECT_EQ(YOf(preview.sheet(), u"30 "), 240);
}

TEST(DrawKeisan2Test, SummaryOfTheFloorAreaMethod) {
    struct Case {
        int juuryouKubun;
        bool maxRect;
        std::u16string_view kfl2, kfl1;
    };
    // Each case pairs a `juuryouKubun` value with the two QＫfl formula lines it must print. Only
    // the first case adds the largest rectangle.
    for (const Case& c : {Case{1, true, u"　　　　　　　　　　QＫfl2 ＝1.3 ＋0.07／Ｒf1",
                               u"　　　　　　　　　　QＫfl1 ＝0.40＋0.60×Ｒf1"},
                          Case{2, false, u"　　　　　　　　　　QＫfl2 ＝1.06＋0.15／Ｒf1",
                               u"　　　　　　　　　　QＫfl1 ＝0.53＋0.47×Ｒf1"}}) {
        auto doc = Calculated(2, 2);
        doc->model.juuryouKubun[0] = c.juuryouKubun;
        Add(*doc, 0, 0, Rect(0, 0, 4, 3, 0));
        // The 2F region is 4 × 2 = 8 and the 1F region 4 × 3 = 12, so Rf1 = 8 / 12.
        Add(*doc, 0, 1, Rect(0, 0, 4, 2, 3));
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
        // The shape line carries the missing-rectangle note only when no largest rectangle was
        // entered.
        EXPECT_EQ(shape[0].ends_with(u"    （検討階の最大矩形未入力）"), !c.maxRect);
        EXPECT_EQ(Starting(sum, c.kfl2).size(), 1u) << c.juuryouKubun;
        EXPECT_EQ(Starting(sum, c.kfl1).size(), 1u) << c.juuryouKubun;
        EXPECT_EQ(YOf(sum, u"（積雪深さ"), -1);
        EXPECT_TRUE(HasText(sum, Fmt(u"　　　　　　　　　　Ｒf1   ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%7.3f",
                                     {8.0, 12.0, r.kfl[7]})));
        // The whole-building rows, 2F first, multiply out to the engine's Qr.
        const int row2 = YOf(sum, u" 2  "), row1 = YOf(sum, u" 1  ");
        EXPECT_LT(row2, row1);
        // Row 1 multiplies the 12.000 floor area by the unit Qr and the shape factor, giving the
        // engine's `qr[0][0]`. The factors printed as 1.000 stay fixed.
        EXPECT_TRUE(HasText(sum, Fmt(u" 1   12.000　×%8.3f　×   1.000　×   1.000　×%8.3f　×   1.000　＝　%8.3f",
                                     {r.unitQr[0][0], r.shapeFactor[0][0], r.qr[0][0]})));
        EXPECT_GT(YOf(sum, u"床面積当り必要耐力　１階"), YOf(sum, u"床面積当り必要耐力　２階"));
    }
}

TEST(DrawKeisan2Test, SnowDepthGivesASecondSummaryWithTheSnowLines) {
    auto doc = Calculated(2, 2);
    doc->overview.snowDepth = 1.5;
    Add(*doc, 0, 0, Rect(0, 0, 4, 3, 0));
    Add(*doc, 0, 1, Rect(0, 0, 4, 2, 3));
    Recalculate(*doc);
    const StrengthResults& r = doc->strength;
    const auto sheets = Sheets(*doc);
    // With a snow depth there are four sheets: two floor sheets, then one summary without snow and
    // one with snow.
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_TRUE(HasText(sheets[2], u"現況 必要耐力　雪なし時"));
    EXPECT_TRUE(HasText(sheets[3], u"現況 必要耐力　積雪時"));
    EXPECT_EQ(YOf(sheets[2], u"（積雪深さ"), -1);
    EXPECT_TRUE(HasText(sheets[3], u"（積雪深さによる加算）　  1.50Ｚ"));
    EXPECT_TRUE(
        HasText(sheets[3], Fmt(u" 2 %8.3f　×%8.3f　×   1.000　×   1.000　×%8.3f　×   1.000　+　   1.500 Z   ＝  %8.3f",
                               {r.calcFloorAreaSnow[0][1], r.unitQrSnow[0][1], r.shapeFactor[0][1], r.qrSnow[0][1]})));
    PreviewTarget preview;
    // In the preview, the snow-free summary on sheet 3 reports one more sheet, and the snow
    // summary on sheet 4 is the last.
    EXPECT_EQ(DrawKeisan2(*doc, preview, 10.0, 3), 1);
    EXPECT_EQ(DrawKeisan2(*doc, preview, 10.0, 4), 0);
}

TEST(DrawKeisan2Test, ThreeStoreysPrintRf2AndTheirFourFactors) {
    auto doc = Calculated(3, 2);
    // The floors are 12, 8 and 4 in area, so Rf2 = 4 / 8.
    for (int f = 0; f < 3; ++f)
        Add(*doc, 0, f, Rect(0, 0, 4, 3 - f, 0));
    Recalculate(*doc);
    const StrengthResults& r = doc->strength;
    const auto sheets = Sheets(*doc);
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_TRUE(HasText(sheets[3], Fmt(u"　　　　　　　　　 Ｒf2 ＝ ３階床面積／２階床面積 ＝ %7.3f ／%7.3f ＝%7.3f",
                                       {4.0, 8.0, r.kfl[8]})));
    // Three storeys print four QＫfl lines.
    EXPECT_EQ(Starting(sheets[3], u"　　　　　　　　　　QＫfl").size(), 4u);
    // The per-area lines run from the top storey down, so 3F is printed above 1F.
    EXPECT_LT(YOf(sheets[3], u"床面積当り必要耐力　３階"), YOf(sheets[3], u"床面積当り必要耐力　１階"));
}

} // namespace
