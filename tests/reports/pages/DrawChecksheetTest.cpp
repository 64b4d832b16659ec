// The check sheet: the labels of the two editions, the case name, the survey date, the narrowed contact, the memo,
// and the whole sheet of the report fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Golden.h"
#include "platform/Text.h"
#include "reports/PageArea.h"
#include "reports/ReportFixture.h"
#include "reports/ReportTestJob.h"
#include "reports/SheetTexts.h"
#include "reports/SurveyDate.h"
#include "reports/pages/DrawChecksheet.h"

namespace {

std::u16string_view TrimBlanks(std::u16string_view t) {
    while (!t.empty() && t.front() == u' ')
        t.remove_prefix(1);
    return t;
}

Metafile Preview(const Document& doc, int page = 1) {
    PreviewTarget preview;
    EXPECT_EQ(DrawChecksheet(doc, doc.editor.curPlan, preview, 10.0, page), 0);
    EXPECT_EQ(preview.sheetsDelivered(), 1);
    return preview.sheet();
}

TEST(ChecksheetTest, DiagnosticianAndSurveyorEditions) {
    auto doc = StartedDocument();
    CopyText(doc->overview.shindanshiNo, u"登録１");
    CopyText(doc->overview.chousainNo, u"調査２");
    CopyText(doc->overview.shindanshiMei, u"佐藤");
    struct Case {
        int kubun;
        std::u16string_view title, number, numberLabel, nameLabel, memo, value;
    };
    const Case cases[] = {
        {0, u"木造住宅耐震診断", u"診断番号", u"診断士番号", u"診断士氏名", u"診断士メモ", u"登録１"},
        {1, u"木造住宅耐震診断", u"診断番号", u"診断士番号", u"診断士氏名", u"診断士メモ", u"登録１"},
        {2, u"木造建築物耐震診断", u"安全相談番号", u"調査員番号", u"調査員氏名", u"調査員メモ", u"調査２"},
        {3, u"木造建築物耐震診断", u"安全相談番号", u"調査員番号", u"調査員氏名", u"調査員メモ", u"調査２"},
    };
    for (const Case& c : cases) {
        doc->overview.shindanKubun = c.kubun;
        const Metafile sheet = Preview(*doc);
        for (std::u16string_view text : {c.title, c.number, c.numberLabel, c.nameLabel, c.memo, c.value})
            EXPECT_TRUE(HasText(sheet, text)) << "kubun " << c.kubun << ": " << ToUtf8(text);
        EXPECT_TRUE(HasText(sheet, u"佐藤"));
        // The number label moves left for the longer surveyor word.
        const Metafile::Record* label = TextRecord(sheet, c.number);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->points[0].x, c.kubun < 2 ? 1230 : 1190);
    }
}

TEST(ChecksheetTest, CaseNameNamesTheBuildingOnlyForOneOfSeveral) {
    Overview o{};
    CopyText(o.shinseisha, u"山田 太郎");
    CopyText(o.toumei, u"Ａ");
    o.fukusuu = 0;
    EXPECT_EQ(CaseName(o), u"山田 太郎 様");
    o.fukusuu = 1;
    EXPECT_EQ(CaseName(o), u"山田 太郎 様 Ａ棟");
}

TEST(ChecksheetTest, SurveyYearReadAsOneEraDigitAndAYear) {
    struct Case {
        std::u16string_view stored;
        int era;
        std::u16string_view year;
    };
    const Case cases[] = {
        {u"6", 6, u"　　"}, {u"6       6", 6, u"6"}, {u"5      30", 5, u"30"}, {u"412345678901", 4, u"12345678"},
        {u"", 0, u"　　"},  {u"x 12", 0, u"　　"},   {u"9 12", 9, u"12"},
    };
    for (const Case& c : cases) {
        const SurveyYear y = ReadSurveyYear(c.stored);
        EXPECT_EQ(y.era, c.era) << ToUtf8(c.stored);
        EXPECT_EQ(y.year, c.year) << ToUtf8(c.stored);
    }
    EXPECT_EQ(NengouText(6), u"令和");
    EXPECT_EQ(NengouText(9), u"　　"); // a digit no era has prints blank
    EXPECT_EQ(NengouText(-1), u"　　");
}

TEST(ChecksheetTest, SurveyDateWithOnlyTheEra) {
    auto doc = StartedDocument();
    CopyText(doc->overview.chousaNen, u"6");
    CopyText(doc->overview.chousaTsuki, u"5");
    const Metafile sheet = Preview(*doc);
    EXPECT_TRUE(HasText(sheet, u"  令和　　年　　月　　日"));
    EXPECT_TRUE(HasText(sheet, u"　　")); // the year cell
    EXPECT_TRUE(HasText(sheet, u" 5"));
    // The blank date templates of 提出日 and 報告日.
    const auto texts = sheet.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), u"  令和　　年　　月　　日"), 3);
}

// Each survey date value stays in the blank before its 年, 月 or 日, as written: in its place of two cells where it
// fits there, else from the blank's start, narrowed where it is wider than the blank (at the preview's and a printer's
// scale, whose truncated cells place the blanks).
TEST(ChecksheetTest, SurveyDateValuesStayInTheirBlanks) {
    struct Case {
        std::u16string_view nen, year, tsuki, hi;
        bool partsPlace; // all three as "%2s" at x 60.5, 71.25, 82
    };
    const Case cases[] = {
        {u"6      12", u"12", u"5", u"31", true},
        {u"6     R06", u"R06", u"１", u"３", true},
        {u"6    2026", u"2026", u"１２", u"３１", false},
        {u"6 ２０２６", u"２０２６", u"１２３４", u"12345678", false},
    };
    for (const Case& c : cases) {
        auto doc = StartedDocument();
        CopyText(doc->overview.chousaNen, c.nen);
        CopyText(doc->overview.chousaTsuki, c.tsuki);
        CopyText(doc->overview.chousaHi, c.hi);
        for (double scale : {10.0, 600 / 25.4}) {
            SCOPED_TRACE(ToUtf8(c.year) + " " + ToUtf8(c.tsuki) + " " + ToUtf8(c.hi) + " at " + std::to_string(scale));
            PreviewTarget preview;
            DrawChecksheet(*doc, doc->editor.curPlan, preview, scale, 1);
            const Metafile& sheet = preview.sheet();
            const Metafile::Record* line = TextRecord(sheet, u"  令和　　年　　月　　日");
            ASSERT_TRUE(line);
            const int cell = line->font.width;
            const std::u16string_view values[3] = {c.year, c.tsuki, c.hi};
            const double places[3] = {60.5, 71.25, 82};
            for (int k = 0; k < 3; ++k) {
                const Metafile::Record* r = nullptr;
                for (const Metafile::Record& t : sheet.records())
                    if (t.op == Metafile::Op::Text && t.points[0].y == line->points[0].y && &t != line &&
                        TrimBlanks(t.text) == values[k])
                        r = &t;
                ASSERT_TRUE(r) << k;
                const auto box = page_area::TextBox(*r);
                ASSERT_TRUE(box);
                EXPECT_GE(box->left, line->points[0].x + (6 + 6 * k) * cell) << k;   // after 令和, 年 or 月
                EXPECT_LE(box->right, line->points[0].x + (10 + 6 * k) * cell) << k; // before 年, 月 or 日
                if (c.partsPlace)
                    EXPECT_EQ(r->points[0].x, ShiftedMMToDevice(places[k], scale)) << k;
            }
        }
    }
}

TEST(ChecksheetTest, LongContactIsNarrowedButNeverToNothing) {
    EXPECT_DOUBLE_EQ(ContactWidthMM(15), 1.75);
    EXPECT_NEAR(ContactWidthMM(16), 1.414, 1e-12);
    EXPECT_DOUBLE_EQ(ContactWidthMM(127), 0.5);

    auto doc = StartedDocument();
    struct Case {
        std::u16string_view fax;
        int width; // device units at scale 10
    };
    const Case cases[] = {{u"123456789012345", 17}, {u"1234567890123456", 14}};
    for (const Case& c : cases) {
        CopyText(doc->overview.shindanshiFax, c.fax);
        const Metafile sheet = Preview(*doc);
        const Metafile::Record* r = TextRecord(sheet, c.fax);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->font.width, c.width) << c.fax.size();
        EXPECT_EQ(r->font.height, 35);
    }
}

TEST(ChecksheetTest, FourteenMemoLinesAndTheSameSheetForAnyPreviewPage) {
    auto doc = StartedDocument();
    CopyText(doc->overview.shindanshiMemoLines[13], u"最後の行");
    const Metafile sheet = Preview(*doc, 7);
    const Metafile::Record* last = TextRecord(sheet, u"最後の行");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->points[0].x, 120);
    EXPECT_EQ(last->points[0].y, 2800); // 283 mm, less the sheet shift
    EXPECT_EQ(sheet.Dump(), Preview(*doc, 1).Dump());
}

// The memo wraps at 57 half-width cells (its 343 px): printed, the longest line ends before the divider of the
// office's memo at x 113, at the printer's scale as in the preview.
TEST(ChecksheetTest, TheLongestMemoLineEndsBeforeTheOfficesMemo) {
    auto doc = StartedDocument();
    const std::u16string line(57, u'M');
    CopyText(doc->overview.shindanshiMemoLines[0], line);
    for (double scale : {10.0, 600 / 25.4, 1200 / 25.4}) {
        PreviewTarget preview;
        DrawChecksheet(*doc, doc->editor.curPlan, preview, scale, 1);
        const Metafile::Record* r = TextRecord(preview.sheet(), line);
        ASSERT_TRUE(r);
        EXPECT_LT(r->points[0].x + 57 * r->font.width, ShiftedMMToDevice(113, scale) - MMToDevice(0.4, scale) / 2)
            << scale;
    }
}

TEST(ChecksheetTest, ReportFixtureSheet) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(MatchesGolden("DrawChecksheet", "house-report", Preview(*doc).Dump()));
    // Printed, the sheet carries the header and issues no page break of its own.
    RecordingJob job;
    ASSERT_TRUE(job.Begin());
    EXPECT_EQ(DrawChecksheet(*doc, doc->editor.curPlan, job, job.Dpi() / 25.4, 0), 0);
    EXPECT_EQ(job.newPages, 0);
    EXPECT_TRUE(job.pages[0].Texts()[0].find(u"P. 1") != std::u16string::npos);
}

} // namespace
