// Report sheet 1: the score and its band, the owner's box, the excluded house, the categories and the findings.
#include <gtest/gtest.h>

#include <string>

#include "Golden.h"
#include "platform/Text.h"
#include "reports/PageArea.h"
#include "reports/ReportFormat.h"
#include "reports/ReportSheetTest.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawHoukoku1.h"

namespace {

Metafile Sheet1(const Document& doc) {
    PreviewTarget preview;
    EXPECT_EQ(DrawHoukoku1(doc, doc.editor.curPlan, preview, 10.0, 1), 0);
    return preview.sheet();
}

// A two-storey house of plan 0 whose overall score is m.
std::unique_ptr<Document> Scored(double m) {
    auto doc = StartedDocument();
    doc->model.kaisuu[0] = 1;
    for (double& s : doc->eval.minScore[0])
        s = 5.0; // the other cases are not the shown one
    doc->eval.minScore[0][0] = m;
    return doc;
}

TEST(Houkoku1Test, TheScoreIsCutAndItsBandIsMarkedWithItsVerdict) {
    struct Case {
        double minScore;
        std::u16string text;
        int row;
        std::u16string verdict;
    };
    const Case cases[] = {
        {1.234, u"1.23", 1, u"一応倒壊しない"},
        {0.999, u"0.99", 2, u"倒壊する可能性がある"}, // cut, not rounded up into the next band
        {1.5, u"1.50", 0, u"倒壊しない"},
        {0.57, u"0.57", 3, u"倒壊する可能性が高い"}, // 0.5699… in binary: still 0.57, as the window shows
        {0.0, u"0.00", 3, u"倒壊する可能性が高い"},
    };
    for (const Case& c : cases) {
        const Metafile sheet = Sheet1(*Scored(c.minScore));
        SCOPED_TRACE(c.minScore);
        ASSERT_EQ(Drawn(sheet, c.text).size(), 1u);
        EXPECT_EQ(Drawn(sheet, c.text)[0].y, Sh(273.5));
        const auto marks = Drawn(sheet, u"レ");
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].x, Sh(53));
        EXPECT_EQ(marks[0].y, Sh(266 + 5.5 * c.row));
        const auto verdicts = Drawn(sheet, c.verdict);
        ASSERT_EQ(verdicts.size(), 2u); // in the verdict box and beside its band
        EXPECT_EQ(verdicts[0].y, Sh(64.5));
    }
}

TEST(Houkoku1Test, TheOverallScoreIsTheCaseTheWindowShows) {
    auto doc = Scored(1.234);
    doc->eval.minScore[0][3] = 0.81;
    doc->eval.minScoreCase[0] = 3;
    const Metafile sheet = Sheet1(*doc);
    EXPECT_EQ(Drawn(sheet, u"0.81").size(), 1u);
    EXPECT_EQ(Drawn(sheet, u"1.23").size(), 0u);
}

TEST(Houkoku1Test, ALongOwnersNameWidensTheBox) {
    struct Case {
        std::u16string name;
        double right, divider, sama, toumei;
    };
    const Case cases[] = {
        {u"一二三四五六七八九十", 110, 85, 75, 94},
        {u"一二三四五六七八九十壱弐参", 125, 100, 90, 109},
    };
    for (const Case& c : cases) {
        auto doc = Scored(1.0);
        CopyText(doc->overview.shinseisha, c.name);
        doc->overview.toumei[0] = u'Ａ'; // the started record holds zeros behind it
        const Metafile sheet = Sheet1(*doc);
        SCOPED_TRACE(c.name.size());
        const auto boxes = sheet.Of(Metafile::Op::Rectangle);
        ASSERT_GE(boxes.size(), 2u); // the sheet's fill, then the owner's box
        EXPECT_EQ(boxes[1].points[0], (Point{Sh(15), Sh(20)}));
        EXPECT_EQ(boxes[1].points[1], (Point{Sh(c.right), Sh(30)}));
        const auto lines = sheet.Of(Metafile::Op::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].points[0], (Point{Sh(c.divider), Sh(20)}));
        EXPECT_EQ(Drawn(sheet, u"様")[0].x, Sh(c.sama));
        EXPECT_EQ(Drawn(sheet, u"Ａ")[0].x, Sh(c.toumei));
        // The name is centred in the widened part: on 45 + e/2 cut to whole mm (52 for e = 15).
        const auto name = Drawn(sheet, c.name);
        ASSERT_EQ(name.size(), 1u);
        const double centre = c.right == 110 ? 45 : 52;
        EXPECT_NEAR(name[0].x + TextCells(c.name) * 25 / 2.0, Sh(centre), 1.0);
    }
}

TEST(Houkoku1Test, AnExcludedHousePrintsNoScoreNoVerdictAndNoMark) {
    for (int way = 0; way < 3; ++way) {
        auto doc = Scored(1.234);
        doc->editor.curPlan = 1; // the plan's own settings count
        doc->model.kaisuu[1] = 1;
        doc->eval.minScore[1][0] = 1.234;
        if (way == 0)
            doc->model.kaisuu[1] = 2;
        if (way == 1)
            doc->overview.zouchikuMenseki[1] = 1;
        if (way == 2)
            doc->overview.kongouKouzouTaishou[1] = 2;
        const Metafile sheet = Sheet1(*doc);
        SCOPED_TRACE(way);
        const auto excluded = Drawn(sheet, u"対象外");
        ASSERT_EQ(excluded.size(), 2u);
        EXPECT_EQ(excluded[0].y, Sh(273.5));
        EXPECT_EQ(excluded[1].y, Sh(64.5));
        EXPECT_TRUE(Drawn(sheet, u"レ").empty());
        EXPECT_TRUE(Drawn(sheet, u"1.23").empty());
    }
    // Another plan's exclusion does not touch the plan on screen.
    auto doc = Scored(1.234);
    doc->overview.zouchikuMenseki[1] = 1;
    EXPECT_TRUE(Drawn(Sheet1(*doc), u"対象外").empty());
}

TEST(Houkoku1Test, TheCategoryChoosesTheNumberTitleAndAddressee) {
    for (int kubun = 0; kubun < 4; ++kubun) {
        auto doc = Scored(1.0);
        doc->overview.shindanKubun = kubun;
        CopyText(doc->overview.shindanBangou, u"R6-0123");
        const Metafile sheet = Sheet1(*doc);
        const bool programme = kubun >= 2;
        SCOPED_TRACE(kubun);
        EXPECT_EQ(Drawn(sheet, u"資料１").size(), programme ? 1u : 0u);
        EXPECT_EQ(Drawn(sheet, u"安全相談").size(), programme ? 1u : 0u);
        EXPECT_EQ(Drawn(sheet, u"診断番号").size(), programme ? 0u : 1u);
        EXPECT_EQ(Drawn(sheet, u"第R6-0123号").size(), programme ? 1u : 0u);
        EXPECT_EQ(Drawn(sheet, u"R6-0123").size(), programme ? 0u : 1u);
        EXPECT_EQ(Drawn(sheet, u"ミ ナ セ 市 長").size(), programme ? 0u : 1u);
        EXPECT_EQ(Drawn(sheet, u"ミナセ市 木造建築物安全相談事業 耐震診断報告書").size(), programme ? 1u : 0u);
        EXPECT_EQ(Drawn(sheet, u"木　造　住　宅　の　耐　震　診　断　報　告　書").size(), programme ? 0u : 1u);
        EXPECT_EQ(Drawn(sheet, KUBUN_LABELS[kubun]).size(), 1u);
        // The 資料１ box is the only rule of the 0.3 mm pen above the owner's box.
        int boxes = 0;
        for (const auto& r : sheet.Of(Metafile::Op::Rectangle))
            boxes += r.points[0] == Point{Sh(15), Sh(7)};
        EXPECT_EQ(boxes, programme ? 1 : 0);
    }
}

// The programme's number stands between 第 and 号, which a number typed with them keeps once each.
TEST(Houkoku1Test, AProgrammeNumberTypedWithItsWordsKeepsThemOnce) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"R6-0123", u"第R6-0123号"},
        {u"第R6-0123号", u"第R6-0123号"},
        {u"第R6-0123", u"第R6-0123号"},
        {u"R6-0123号", u"第R6-0123号"},
        {u"", u"第号"},
        {u"第", u"第号"},
        {u"号", u"第号"},
        {u"第号", u"第号"},
    };
    for (const auto& [typed, printed] : cases)
        EXPECT_EQ(ProgrammeNumberText(typed), printed) << ToUtf8(typed);
    auto doc = Scored(1.0);
    doc->overview.shindanKubun = 2;
    CopyText(doc->overview.shindanBangou, u"第R6-0123号");
    EXPECT_EQ(Drawn(Sheet1(*doc), u"第R6-0123号").size(), 1u);
}

TEST(Houkoku1Test, FindingsLinesPrintWholeAndEmptyOnesNothing) {
    auto doc = Scored(1.0);
    // A full line of 96 characters has no terminator: it ends at its 96th character.
    const std::u16string full(96, u'あ');
    std::copy(full.begin(), full.end(), doc->overview.shokenSonotaLines[6]);
    CopyText(doc->overview.shokenRekkaLines[1], u"雨漏りの跡がある。");
    const Metafile sheet = Sheet1(*doc);
    EXPECT_EQ(TextAtPoint(sheet, Sh(38), Sh(222 + 5.5 * 6)), full);
    EXPECT_EQ(TextAtPoint(sheet, Sh(38), Sh(183.5 + 5.5)), u"雨漏りの跡がある。");
    int findings = 0;
    for (const DrawnText& t : DrawnTexts(sheet))
        findings += t.x == Sh(38);
    EXPECT_EQ(findings, 2);
}

// The building name and 棟 stand apart in the right part of the owner's box (x 85 to 110, moved by the owner's
// allowance): a name of one full-width character keeps its place at x 94 with 棟 at 99; a longer one moves left and
// 棟 follows it, narrowed only where the pair is wider than the box.
TEST(Houkoku1Test, TheBuildingNameNeverRunsIntoTou) {
    struct Case {
        std::u16string_view owner, name;
        double e;        // the owner's allowance, mm
        bool partsPlace; // the name at 94 + e, 棟 at 99 + e
    };
    const Case cases[] = {
        {u"山田", u"Ａ", 0, true},          {u"山田", u"", 0, true},
        {u"山田", u"ABC", 0, false},        {u"山田", u"ＡＢＣ", 0, false},
        {u"山田", u"耐震診断記", 0, false}, {u"一二三四五六七八九十壱弐参", u"耐震診断記", 15, false},
    };
    const int rule = MMToDevice(0.5, 10.0) / 2; // half the owner's box's pen
    for (const Case& c : cases) {
        auto doc = Scored(1.0);
        CopyText(doc->overview.shinseisha, c.owner);
        CopyText(doc->overview.toumei, c.name);
        const Metafile sheet = Sheet1(*doc);
        SCOPED_TRACE(ToUtf8(c.name));
        const auto tou = Drawn(sheet, u"棟");
        ASSERT_EQ(tou.size(), 1u);
        EXPECT_LE(tou[0].x + 40, Sh(110 + c.e) - rule);
        if (c.partsPlace)
            EXPECT_EQ(tou[0].x, Sh(99 + c.e));
        if (c.name.empty())
            continue;
        const Metafile::Record* name = nullptr;
        for (const Metafile::Record& r : sheet.records())
            if (r.op == Metafile::Op::Text && r.text == c.name && r.points[0].y == Sh(24))
                name = &r;
        ASSERT_TRUE(name);
        const auto box = page_area::TextBox(*name);
        ASSERT_TRUE(box);
        EXPECT_GE(box->left, Sh(85 + c.e) + rule);
        EXPECT_LT(box->right, tou[0].x);
        if (c.partsPlace)
            EXPECT_EQ(name->points[0].x, Sh(94 + c.e));
        else
            EXPECT_GE(name->font.width, 18) << "narrowed past reading"; // of 20 at full width
    }
}

// A findings line as the memo wraps it holds 83 half-width cells; in cells of 2 mm from x 38 it would cross the frame
// at x 203 and is narrowed to end inside it. A line of 41 full-width characters fits and keeps its cells.
TEST(Houkoku1Test, AFindingsLineEndsInsideTheFrame) {
    auto doc = Scored(1.0);
    const std::u16string half(83, u'M'), full(41, u'あ');
    CopyText(doc->overview.shokenJibanLines[0], half + u"   "); // blanks the memo lets hang past its edge
    CopyText(doc->overview.shokenKisoLines[0], full);
    const Metafile sheet = Sheet1(*doc);
    const int inside = Sh(203) - MMToDevice(0.5, 10.0) / 2;
    for (const Metafile::Record& r : sheet.Of(Metafile::Op::Text)) {
        if (r.points[0].x != Sh(38))
            continue;
        const auto box = page_area::TextBox(r);
        ASSERT_TRUE(box);
        EXPECT_LE(box->right, inside) << ToUtf8(r.text);
        EXPECT_EQ(r.font.width, r.text == full ? 20 : 19) << ToUtf8(r.text);
    }
    EXPECT_EQ(TextAtPoint(sheet, Sh(38), Sh(79)), half + u"   ");
}

TEST(Houkoku1Test, TheReportFixturesSheet) {
    const auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(MatchesGolden("DrawHoukoku1", "house-report", Sheet1(*doc).Dump()));
}

} // namespace
