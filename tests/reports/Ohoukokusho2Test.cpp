// The report preview's zoom and paging, without a window.
#include "reports/Ohoukokusho2.h"

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "TwoSheetKind.h"
#include "state/Document.h"

namespace {

TEST(Ohoukokusho2Test, ZoomFromTheComboText) {
    const double current = 0.5;
    struct Case {
        const char* text;
        double zoom;
    } cases[] = {
        {"200%", 200.0 / 290},
        {"100%", 100.0 / 290},
        {" 72%", 72.0 / 290},
        {"150", 150.0 / 290},
        // No positive number: the zoom stays (a zoom of 0 would leave sheets of no size).
        {"abc", current},
        {"%", current},
        {"", current},
        {"0%", current},
        {"-50%", current},
        // A sheet taller than any window can be.
        {"1e300%", current},
        {"2000000%", current},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ZoomFromText(c.text, current), c.zoom) << c.text;

    // trunc(2100 × 200 / 290) × trunc(2970 × 200 / 290); 100 % is 724 pixels wide.
    const PreviewSheetSize at200 = PreviewSheetSizeOf(ZoomFromText("200%", current));
    EXPECT_EQ(at200.width, 1448);
    EXPECT_EQ(at200.height, 2048);
    EXPECT_EQ(PreviewSheetSizeOf(100.0 / 290).width, 724);
}

TEST(Ohoukokusho2Test, FitsAndTheirText) {
    // (754 − 30) / 2100 = 0.34476 is 99.98 %; the height's (600 − 32) / 2970 = 0.19125 is 55.46 %.
    const double width = PageWidthZoom(754, 1.0);
    EXPECT_DOUBLE_EQ(width, 724.0 / 2100);
    EXPECT_EQ(ZoomText(width), "100%");
    EXPECT_DOUBLE_EQ(PageAllZoom(754, 600, 1.0), 568.0 / 2970);
    EXPECT_EQ(ZoomText(PageAllZoom(754, 600, 1.0)), " 55%");
    EXPECT_DOUBLE_EQ(PageAllZoom(754, 5000, 1.0), width);
    // A client area narrower than the margin keeps the zoom.
    EXPECT_DOUBLE_EQ(PageWidthZoom(20, 0.3), 0.3);
    EXPECT_DOUBLE_EQ(PageAllZoom(754, 10, 0.3), 0.3);
    EXPECT_EQ(ZoomText(1000.0 / 290), "1000%");
    EXPECT_EQ(ZoomText(5.0 / 290), "  5%");
}

template <int More> int Reports(const Document&, int, ReportTarget&, double, int) {
    return More;
}

int seenPlan = -1;
int RecordPlan(const Document&, int plan, ReportTarget&, double, int) {
    seenPlan = plan;
    return 0;
}

TEST(Ohoukokusho2Test, ShowsThePlanGivenAndAPlanOutOfRangeAsTheCurrentState) {
    auto doc = StartedDocument();
    struct Case {
        int given, shown;
    } cases[] = {{0, 0}, {2, 2}, {-1, 0}, {3, 0}};
    for (const auto& c : cases) {
        PreviewTarget target;
        RenderPreviewSheet(*doc, c.given, PAGE_HOUKOKU1, RecordPlan, target);
        EXPECT_EQ(seenPlan, c.shown) << c.given;
    }
}

TEST(Ohoukokusho2Test, LearnsASheetOnlyOnTheLastKnownOne) {
    auto doc = StartedDocument();
    PageState& pages = doc->pages;
    const int k = PAGE_KEISAN2;
    PreviewTarget target;

    // Sheet 1 of 1 and another follows: one sheet more.
    PreviewPagingRec r = RenderPreviewSheet(*doc, doc->editor.curPlan, k, Reports<1>, target);
    EXPECT_EQ(pages.pageCount[k], 2);
    EXPECT_EQ(r.counter, "[1/2]");
    // Sheet 1 of 2 again: the second is known already.
    RenderPreviewSheet(*doc, doc->editor.curPlan, k, Reports<1>, target);
    EXPECT_EQ(pages.pageCount[k], 2);
    // On sheet 2 of 2 a further sheet is learnt; a kind that says none follows learns nothing, nor loses any.
    StepPreviewPage(pages, k, 1);
    RenderPreviewSheet(*doc, doc->editor.curPlan, k, Reports<0>, target);
    EXPECT_EQ(pages.pageCount[k], 2);
    r = RenderPreviewSheet(*doc, doc->editor.curPlan, k, Reports<1>, target);
    EXPECT_EQ(pages.pageCount[k], 3);
    EXPECT_EQ(r.counter, "[2/3]");
    // Other kinds keep their own count.
    EXPECT_EQ(pages.pageCount[PAGE_KEISAN1], 1);
}

TEST(Ohoukokusho2Test, PagingThroughTwoSheets) {
    auto doc = StartedDocument();
    PageState& pages = doc->pages;
    const int k = PAGE_KEISAN1;
    PreviewTarget target;

    PreviewPagingRec r = RenderPreviewSheet(*doc, doc->editor.curPlan, k, DrawTwoSheets, target);
    EXPECT_EQ(r.counter, "[1/2]");
    EXPECT_FALSE(r.previEnabled);
    EXPECT_TRUE(r.nextEnabled);
    EXPECT_EQ(target.sheet().Texts(), std::vector<std::u16string>{u"一枚目"});

    StepPreviewPage(pages, k, 1);
    PreviewTarget second;
    r = RenderPreviewSheet(*doc, doc->editor.curPlan, k, DrawTwoSheets, second);
    EXPECT_EQ(r.counter, "[2/2]");
    EXPECT_TRUE(r.previEnabled);
    EXPECT_FALSE(r.nextEnabled);
    EXPECT_EQ(second.sheet().Texts(), std::vector<std::u16string>{u"二枚目"});
    EXPECT_EQ(pages.pageCount[k], 2);

    // The steps stay within the known sheets.
    StepPreviewPage(pages, k, 1);
    EXPECT_EQ(pages.curPage[k], 2);
    StepPreviewPage(pages, k, -1);
    StepPreviewPage(pages, k, -1);
    EXPECT_EQ(pages.curPage[k], 1);
    EXPECT_EQ(PreviewPaging(pages, k).counter, "[1/2]");
}

} // namespace
