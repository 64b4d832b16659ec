// The life of a report sheet: preview countdown, print pages, the header and the start state of a sheet.
#include <gtest/gtest.h>

#include "ReportTestJob.h"
#include "TestDocument.h"
#include "platform/Text.h"
#include "reports/PageKind.h"
#include "reports/SheetWriter.h"

namespace {

// A kind of three sheets, each with its number.
int ThreeSheets(const Document& doc, int, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_KEISAN4, scale, page);
    for (int s = 1; s <= 3; ++s) {
        Canvas& c = w.Begin();
        DrawTextMM(c, scale, 20.0, 20.0, Fmt(u"sheet %i", {s}));
        if (w.End(s < 3))
            return 1;
    }
    return 0;
}

int HeaderCount(const Metafile& m) {
    int n = 0;
    for (const std::u16string& t : m.Texts())
        n += t.find(u"Ver4.2.9") != std::u16string::npos;
    return n;
}

TEST(SheetWriterTest, PreviewCountsDownToItsSheet) {
    auto doc = StartedDocument();
    struct Case {
        int page, result;
        const char16_t* shown;
    } cases[] = {{1, 1, u"sheet 1"}, {2, 1, u"sheet 2"}, {3, 0, u"sheet 3"}, {9, 0, u"sheet 3"}};
    for (const Case& c : cases) {
        PreviewTarget preview;
        EXPECT_EQ(ThreeSheets(*doc, doc->editor.curPlan, preview, 10.0, c.page), c.result) << c.page;
        const auto texts = preview.sheet().Texts();
        EXPECT_EQ(texts, std::vector<std::u16string>{c.shown}) << c.page; // no header in the preview
    }
}

TEST(SheetWriterTest, PrintDrawsEverySheetWithItsHeaderAndBreaksBetweenThem) {
    auto doc = StartedDocument();
    RecordingJob job;
    ASSERT_TRUE(job.Begin());
    EXPECT_EQ(ThreeSheets(*doc, doc->editor.curPlan, job, 23.15, 0), 0);
    EXPECT_EQ(job.newPages, 2);
    ASSERT_EQ(job.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(HeaderCount(job.pages[static_cast<std::size_t>(p)]), 1);
        const auto texts = job.pages[static_cast<std::size_t>(p)].Texts();
        EXPECT_NE(texts[0].find(Fmt(u"P.%2i ]", {p + 1})), std::u16string::npos);
        EXPECT_EQ(texts[1], Fmt(u"sheet %i", {p + 1}));
    }
}

TEST(SheetWriterTest, SheetsStartWhiteWithTheBrushOfTheirKind) {
    auto doc = StartedDocument();
    doc->model.kaisuu[0] = 0; // one storey: one sheet of every kind but the required strength's summary after it
    for (int kind = 0; kind < PAGE_KINDS; ++kind) {
        PreviewTarget preview;
        EXPECT_EQ(PAGE_KIND_TABLE[kind].draw(*doc, doc->editor.curPlan, preview, 10.0, 1), kind == PAGE_KEISAN2 ? 1 : 0)
            << kind;
        const auto& records = preview.sheet().records();
        ASSERT_GE(records.size(), 1u) << kind; // the white fill comes first
        EXPECT_EQ(records[0].op, Metafile::Op::Rectangle);
        EXPECT_EQ(records[0].points, (std::vector<Point>{{0, 0}, {2100, 2970}}));
        EXPECT_EQ(records[0].brush, (Brush{WHITE, BrushStyle::Solid}));
        EXPECT_EQ(records[0].pen.colour, WHITE);
        EXPECT_EQ(PAGE_KIND_TABLE[kind].kind, kind);
    }
    // What a page draws next: the one-sheet kinds with a clear brush, the multi-sheet kinds with a solid one, in
    // the sheet's italic font until the page sets its own.
    for (int kind : {PAGE_HOUKOKU1, PAGE_KEISAN1, PAGE_KEISAN3, PAGE_KEISAN5}) {
        PreviewTarget preview;
        SheetWriter w(*doc, preview, kind, 10.0, 1);
        Canvas& c = w.Begin();
        EXPECT_EQ(c.brush().style, PAGE_KIND_TABLE[kind].multiSheet ? BrushStyle::Solid : BrushStyle::Clear) << kind;
        EXPECT_TRUE(c.font().italic);
        w.End(false);
    }
}

// What a page writes is kept on the paper: a text that would run past the page area's right edge is written in
// cells narrow enough to end there, at its height; a text that ends inside, or only its blanks outside, is left
// as it is.
TEST(SheetWriterTest, ATextRunningPastThePageAreaIsNarrowedToEndAtItsEdge) {
    auto doc = StartedDocument();
    PreviewTarget preview;
    SheetWriter w(*doc, preview, PAGE_HYOUSHI, 10.0, 1);
    Canvas& c = w.Begin();
    c.SetFont(Font{FontFace::Gothic, 35, 17});
    c.TextOut(1800, 100, u"山田山田山田山田");   // 16 cells of 17: ends at 2072
    c.TextOut(1800, 200, u"山田山田山田");       // ends at 2004
    c.TextOut(1800, 300, u"山田山田山田      "); // its blanks pass the edge
    w.End(false);
    const auto texts = preview.sheet().Of(Metafile::Op::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].font.width, (2040 - 1800) / 16); // the area ends at 204.05 mm
    EXPECT_EQ(texts[0].font.height, 35);
    EXPECT_LE(1800 + 16 * texts[0].font.width, MMToDevice(PAGE_AREA_WIDTH_MM, 10.0));
    EXPECT_EQ(texts[1].font.width, 17);
    EXPECT_EQ(texts[2].font.width, 17);
}

TEST(SheetWriterTest, TheBlankKindLeavesOneWhiteSheetPerCallAndNoHeader) {
    auto doc = StartedDocument();
    doc->model.kaisuu[0] = 2;
    PreviewTarget preview;
    EXPECT_EQ(DrawHoumon(*doc, doc->editor.curPlan, preview, 10.0, 1), 0);
    EXPECT_EQ(preview.sheet().records().size(), 1u);
    RecordingJob job;
    ASSERT_TRUE(job.Begin());
    EXPECT_EQ(DrawHoumon(*doc, doc->editor.curPlan, job, 23.15, 0), 0);
    EXPECT_EQ(job.newPages, 0);
    EXPECT_EQ(HeaderCount(job.pages.at(0)), 0);
}

} // namespace
