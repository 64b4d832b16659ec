// The report plan's regions on a raster device: overlapping fills combine as the bitwise AND of their tints.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/Palette.h"
#include "platform/qt/QtCanvas.h"
#include "reports/plan/ReportPlanTestPlan.h"
#include "reports/plan/ReportPlanYuka.h"

namespace {

TEST(ReportPlanYukaPaintTest, OverlappingRegionsShowTheAndOfBothTints) {
    auto doc = PlanHouse(1.0, 4, 3);
    Add(*doc, 0, 0, Rect(0, 0, 2, 3, 0));
    Add(*doc, 0, 0, Rect(1, 0, 4, 3, 3));
    const double scale = 2.0;
    QImage img(500, 500, QImage::Format_RGB32);
    img.fill(Qt::white);
    ReportPlan p = PlanOf(*doc, PLAN_MODE_KEISAN2, scale);
    {
        QPainter painter(&img);
        QtCanvas c(painter);
        DrawReportYuka(c, p);
    }
    // Points clear of the diagonals and labels: in the first only, in both, in the second only.
    const auto at = [&](double x, double y) { return img.pixel(int(p.fit.MapX(x)), int(p.fit.MapY(y))) & 0xFFFFFF; };
    const Colour a = PALETTE[PAL_YUKA_TINT + 0], b = PALETTE[PAL_YUKA_TINT + 3];
    const auto rgb = [](Colour c) { return unsigned(qRgb(ColourR(c), ColourG(c), ColourB(c))) & 0xFFFFFF; };
    EXPECT_EQ(at(0.5, 0.2), rgb(a));
    EXPECT_EQ(at(1.5, 0.2), rgb(a) & rgb(b));
    EXPECT_EQ(at(3.0, 0.2), rgb(b));
}

} // namespace
