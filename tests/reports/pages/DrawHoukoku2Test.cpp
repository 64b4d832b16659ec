// Report sheet 2: the score rows by storey, the cut scores, the option marks, the staff and the notes by category.
#include <gtest/gtest.h>

#include <string>

#include "Golden.h"
#include "platform/Text.h"
#include "reports/PageArea.h"
#include "reports/ReportSheetTest.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawHoukoku2.h"

namespace {

Metafile Sheet2(const Document& doc) {
    PreviewTarget preview;
    EXPECT_EQ(DrawHoukoku2(doc, doc.editor.curPlan, preview, 10.0, 1), 0);
    return preview.sheet();
}

// Plan 0 with `top` + 1 storeys whose every score is `score`, Qr 10 kN and Qu 10 × score kN.
std::unique_ptr<Document> Scored(int top, double score) {
    auto doc = StartedDocument();
    doc->model.kaisuu[0] = top;
    for (int f = 0; f <= top; ++f) {
        doc->strength.qr[0][f] = 10.0;
        for (int dir = 0; dir < 2; ++dir) {
            doc->strength.qw[dir][0][f][0] = 10.0 * score;
            doc->eval.eKfl[dir][0][f][0] = 1.0;
            doc->eval.edQu[dir][0][f][0] = 10.0 * score;
            doc->eval.score[dir][0][f][0] = score;
        }
    }
    doc->eval.minScore[0][0] = score;
    return doc;
}

TEST(Houkoku2Test, TheScoreRowsFollowTheStoreys) {
    struct Case {
        int top;
        bool upper;
        std::u16string overall;
    };
    const Case cases[] = {{0, false, u"   0.99"}, {1, true, u"   0.99"}, {2, false, u"　対象外"}};
    for (const Case& c : cases) {
        const Metafile sheet = Sheet2(*Scored(c.top, 0.998));
        SCOPED_TRACE(c.top);
        EXPECT_EQ(Drawn(sheet, u"２").size(), c.upper ? 1u : 0u);
        EXPECT_EQ(Drawn(sheet, u"１").size(), 1u);
        // 0.998 is cut to 0.99 in every row, never rounded to 1.00.
        const auto rows = Drawn(sheet, u"   0.99");
        ASSERT_EQ(rows.size(), (c.upper ? 4u : 2u) + (c.top == 2 ? 0u : 1u));
        const double first = c.upper ? 179 : 190;
        EXPECT_EQ(rows[0].y, Sh(first));
        EXPECT_EQ(rows[0].x, Sh(180));
        EXPECT_EQ(TextAtPoint(sheet, Sh(153), Sh(192.75)), u"  10.000");
        EXPECT_EQ(TextAtPoint(sheet, Sh(153), Sh(181.75)), c.upper ? u"  10.000" : u"(none)");
        EXPECT_EQ(TextAtPoint(sheet, Sh(127), Sh(195.5)), u"   9.980");
        EXPECT_EQ(TextAtPoint(sheet, Sh(27), Sh(217.5)), c.overall);
    }
}

TEST(Houkoku2Test, TheMarksFollowTheSurveysAnswers) {
    struct Case {
        int jiban, jibanTaisaku[3], chikei, chikeiTaisaku[3], kisoKeishiki, kiretsu, ashigatame;
        std::vector<double> marks;
    };
    const Case cases[] = {
        {0, {1, 1, 1}, 0, {1, 1, 1}, 0, 0, 0, {52.5, 89.5, 121}},
        {1, {0, 0, 0}, 1, {0, 1, 1}, 0, 1, 0, {58, 100.5, 106, 126.5}},
        {2, {0, 0, 0}, 1, {0, 0, 0}, 1, 2, 0, {132}}, // 悪い with no measure: nothing in the ground block
        {2, {1, 0, 1}, 0, {0, 0, 0}, 1, 1, 0, {63.5, 74.5, 89.5, 137.5}},
        {1, {0, 0, 0}, 0, {0, 0, 0}, 2, 0, 1, {58, 89.5, 143}},
        {1, {0, 0, 0}, 0, {0, 0, 0}, 2, 0, 0, {58, 89.5, 148.5}},
        {1, {0, 0, 0}, 0, {0, 0, 0}, 3, 1, 1, {58, 89.5, 154}},
        {3, {1, 1, 1}, 2, {1, 1, 1}, 4, 0, 0, {}}, // values no option stands for mark nothing
    };
    for (const Case& c : cases) {
        auto doc = Scored(0, 1.0);
        Overview& o = doc->overview;
        o.jiban = c.jiban, o.chikei = c.chikei;
        for (int i = 0; i < 3; ++i)
            o.jibanTaisaku[i] = c.jibanTaisaku[i], o.chikeiTaisaku[i] = c.chikeiTaisaku[i];
        o.kisoKeishiki = c.kisoKeishiki, o.kiretsu = c.kiretsu, o.ashigatame = c.ashigatame;
        std::vector<double> marks;
        for (const DrawnText& t : Drawn(Sheet2(*doc), u"レ")) {
            EXPECT_EQ(t.x, Sh(115));
            marks.push_back(t.y / 10.0 + 3.0);
        }
        EXPECT_EQ(marks, c.marks) << "jiban " << c.jiban << ", kisoKeishiki " << c.kisoKeishiki;
    }
}

TEST(Houkoku2Test, TheCategoryChoosesTheStaffAndTheLastNote) {
    for (int kubun = 0; kubun < 4; ++kubun) {
        auto doc = Scored(0, 1.0);
        Overview& o = doc->overview;
        o.shindanKubun = kubun;
        CopyText(o.shindanshiNo, u"東京第１２号");
        CopyText(o.chousainNo, u"調査第７８号");
        const Metafile sheet = Sheet2(*doc);
        const bool surveyor = kubun >= 2;
        SCOPED_TRACE(kubun);
        EXPECT_EQ(TextAtPoint(sheet, Sh(150), Sh(20)), surveyor ? u"調査第７８号" : u"東京第１２号");
        EXPECT_EQ(TextAtPoint(sheet, Sh(128.5), Sh(26)), surveyor ? u"調査員名" : u"診断士名");
        // The last note: the run underlined after the indent, then the pointer to the city for a diagnostician,
        // each placed by the measured width of what stands before it: a half-width cell of the 1.75 mm font is
        // 17 device units at scale 10.
        const auto run = Drawn(sheet, u"を満たしているかの確認は行っておりません。");
        ASSERT_EQ(run.size(), 1u);
        EXPECT_TRUE(run[0].underline);
        EXPECT_EQ(run[0].x, Sh(16 + 2 * 1.7));
        const auto city = Drawn(sheet, u"対象要件の詳細については、市までお問合せください。");
        ASSERT_EQ(city.size(), surveyor ? 0u : 1u);
        if (!surveyor) {
            EXPECT_FALSE(city[0].underline);
            EXPECT_EQ(city[0].x, Sh(16 + 44 * 1.7));
            EXPECT_EQ(city[0].y, Sh(276));
        }
    }
}

TEST(Houkoku2Test, UnderlinedRunsFollowTheirPlainPart) {
    const Metafile sheet = Sheet2(*Scored(0, 1.0));
    const auto run = Drawn(sheet, u"「耐震改修の必要性を判定する」ための診断方法で診断を行っています。");
    ASSERT_EQ(run.size(), 1u);
    EXPECT_TRUE(run[0].underline);
    EXPECT_EQ(run[0].x, Sh(16 + 40 * 1.7)); // "１　この耐震診断は、「一般診断法」という": 20 full-width cells
    // The underline goes off after each run.
    EXPECT_FALSE(
        Drawn(sheet, u"　耐震改修を行う際には、補強計画をたてる設計者がより精密な診断を行う必要があります。")[0]
            .underline);
}

// The narrow findings lines hold 53 half-width cells (the hidden memo's 318 px); in cells of 1.5 mm from x 124 such a
// line would cross the frame at x 203 and is narrowed to end inside it. 26 full-width characters fit and keep theirs.
TEST(Houkoku2Test, ANarrowFindingsLineEndsInsideTheFrame) {
    auto doc = Scored(1, 1.0);
    const std::u16string half(53, u'M'), full(26, u'あ');
    CopyText(doc->overview.shokenJibanLines64[0], half);
    CopyText(doc->overview.shokenKisoLines64[9], full);
    const Metafile sheet = Sheet2(*doc);
    for (const std::u16string& line : {half, full}) {
        const auto drawn = Drawn(sheet, line);
        ASSERT_EQ(drawn.size(), 1u);
        const Metafile::Record* r = nullptr;
        for (const Metafile::Record& t : sheet.records())
            if (t.op == Metafile::Op::Text && t.text == line)
                r = &t;
        ASSERT_TRUE(r);
        const auto box = page_area::TextBox(*r);
        ASSERT_TRUE(box);
        EXPECT_LE(box->right, Sh(203) - MMToDevice(0.5, 10.0) / 2.0) << ToUtf8(line);
        EXPECT_EQ(r->font.width, line == full ? 15 : 14) << ToUtf8(line);
    }
}

// The building's and the staff's texts end inside their cells, an address of the 80 characters the dialog takes too.
TEST(Houkoku2Test, TheBuildingAndStaffTextsStayInTheirCells) {
    auto doc = Scored(1, 1.0);
    Overview& o = doc->overview;
    const std::u16string address(80, u'住'), name = u"山田 太郎", number(31, u'番'), staff(40, u'氏');
    CopyText(o.shozaichi, address);
    CopyText(o.shinseisha, name);
    CopyText(o.shindanshiNo, number);
    CopyText(o.shindanshiMei, staff);
    const Metafile sheet = Sheet2(*doc);
    struct Case {
        std::u16string_view text;
        double rule, pen;
    };
    for (const Case& c :
         {Case{address, 122, 0.3}, Case{name, 122, 0.3}, Case{number, 203, 0.5}, Case{staff, 203, 0.5}}) {
        const Metafile::Record* r = nullptr;
        for (const Metafile::Record& t : sheet.records())
            if (t.op == Metafile::Op::Text && t.text == c.text)
                r = &t;
        ASSERT_TRUE(r) << ToUtf8(c.text);
        const auto box = page_area::TextBox(*r);
        ASSERT_TRUE(box);
        EXPECT_LE(box->right, Sh(c.rule) - MMToDevice(c.pen, 10.0) / 2.0) << ToUtf8(c.text);
    }
}

TEST(Houkoku2Test, TheReportFixturesSheet) {
    const auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(MatchesGolden("DrawHoukoku2", "house-report", Sheet2(*doc).Dump()));
}

} // namespace
