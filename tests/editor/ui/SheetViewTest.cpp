#include "editor/ui/SheetView.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

#include "model/NewDocument.h"
#include "state/Document.h"

#include <gtest/gtest.h>

namespace {

class SheetViewTest : public ::testing::Test {
protected:
    std::vector<bool> runs; // the hub's argument of each run
    QScrollArea gamen;
    SheetView* sheet = new SheetView([this](bool changed) { runs.push_back(changed); });

    void SetUp() override {
        gamen.resize(300, 200);
        gamen.setWidget(sheet);
        sheet->resize(10000, 8000);
        gamen.show();
        // Showing sizes the viewport, which renders once.
        Settle();
        runs.clear();
    }
    void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

// Changes pile up into one posted run; a run for scrolling alone says that nothing changed.
TEST_F(SheetViewTest, TheHubRunsOncePerPostAndKnowsWhetherAnythingChanged) {
    sheet->Invalidate();
    sheet->InvalidateView();
    sheet->Invalidate();
    EXPECT_TRUE(runs.empty()); // never inside the caller
    Settle();
    EXPECT_EQ(runs, std::vector<bool>{true});
    sheet->InvalidateView();
    Settle();
    EXPECT_EQ(runs, (std::vector<bool>{true, false}));
}

// Only the part of the sheet that the scroll box shows is drawn.
TEST_F(SheetViewTest, TheImageCoversTheVisiblePartOnly) {
    gamen.horizontalScrollBar()->setValue(1234);
    gamen.verticalScrollBar()->setValue(567);
    auto doc = NewDocument();
    sheet->Render(*doc, doc->editor.curPlan);
    EXPECT_EQ(sheet->image().size(), gamen.viewport()->size());
    EXPECT_EQ(sheet->imageAt(), QPoint(1234, 567));
}

} // namespace

namespace {

// Maximising the window grows the viewport: the newly visible part of the sheet is rendered, not only the corner the
// smaller window showed.
TEST_F(SheetViewTest, AViewportThatGrowsIsRenderedWhole) {
    auto doc = NewDocument();
    SheetView* rendering = new SheetView([&](bool) { rendering->Render(*doc, doc->editor.curPlan); });
    gamen.setWidget(rendering); // the fixture's sheet goes
    rendering->resize(10000, 8000);
    rendering->Invalidate();
    Settle();
    ASSERT_EQ(rendering->image().size(), gamen.viewport()->size());
    gamen.resize(900, 700);
    Settle();
    EXPECT_EQ(rendering->image().size(), gamen.viewport()->size());
    EXPECT_GT(rendering->image().width(), 800);
}

} // namespace
