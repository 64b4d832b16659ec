// The report plan keeps to its frame: every planning, required-strength and eccentricity sheet of the crowded
// fixture, in both plans, with and without snow and with the main window's display boxes either way, draws its plan
// inside the frame with the north mark on it and no text of the plan over another or over a column.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CrowdedPlanHouse.h"
#include "FixtureFile.h"
#include "editor/Recalculate.h"
#include "reports/PageKind.h"
#include "reports/PrintReport.h"
#include "reports/ReportTestJob.h"
#include "reports/plan/PlanLabelPlacer.h"
#include "reports/plan/ReportPlanFit.h"

namespace {

using Op = Metafile::Op;
using Record = Metafile::Record;

// What a sheet's plan drew: the records inside its clip, the frame's inside and the part of it the drawing keeps
// to (clear of the grid lines' names, extension lines and, on the planning sheets, dimension chains).
struct PlanDrawing {
    BoxBounds frame, area;
    std::vector<Record> records;
};

std::optional<PlanDrawing> PlanOn(const Metafile& sheet, bool planning) {
    std::optional<PlanDrawing> plan;
    const double chains = planning ? 1.0 : 0.0;
    for (const Record& r : sheet.records()) {
        if (r.op == Op::Clip) {
            const double l = r.points[0].x, t = r.points[0].y, right = r.points[1].x, bottom = r.points[1].y;
            const double pu = (right - l + 1) / 180.0; // the frame is 180 pu square
            plan = PlanDrawing{{l, t, right, bottom},
                               {l - 1 + (21 + chains) * pu, t - 1 + pu, l - 1 + 179 * pu, t - 1 + (159 - chains) * pu}};
        } else if (r.op == Op::NoClip) {
            break;
        } else if (plan) {
            plan->records.push_back(r);
        }
    }
    return plan;
}

// How far a record's drawing reaches, with half its pen around lines and outlines.
BoxBounds Reach(const Record& r) {
    if (r.op == Op::Text)
        return BoundsOf(TextCellBox(r.font, r.points[0], r.text));
    const double pen = r.pen.style == PenStyle::Clear ? 0.0 : r.pen.width / 2.0;
    BoxBounds b{1e9, 1e9, -1e9, -1e9};
    const std::size_t corners = r.op == Op::Arc ? 2 : r.points.size();
    for (std::size_t i = 0; i < corners; ++i) {
        b.left = std::min(b.left, r.points[i].x - pen), b.right = std::max(b.right, r.points[i].x + pen);
        b.top = std::min(b.top, r.points[i].y - pen), b.bottom = std::max(b.bottom, r.points[i].y + pen);
    }
    return b;
}

bool Within(const BoxBounds& inner, const BoxBounds& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const Record& r) {
    const BoxBounds b = Reach(r);
    return "op " + std::to_string(static_cast<int>(r.op)) + " \"" + ToUtf8(r.text) + "\" at " + std::to_string(b.left) +
           "," + std::to_string(b.top) + " to " + std::to_string(b.right) + "," + std::to_string(b.bottom);
}

std::u16string TitleOf(const Metafile& sheet) {
    for (const std::u16string& t : sheet.Texts())
        if (t.find(u"平面図") != std::u16string::npos || t.find(u"必要耐力（") != std::u16string::npos ||
            t.find(u"偏心率（") != std::u16string::npos)
            return t;
    return {};
}

// The checks on one sheet with a plan; where names it in the failures.
void CheckSheet(const Metafile& sheet, const PlanDrawing& drawing, const std::string& where) {
    const std::u16string title = TitleOf(sheet);
    const PlanDrawing* plan = &drawing;
    const bool walls = title.find(u"必要耐力") == std::u16string::npos;
    std::vector<TurnedBox> labels, columns;
    std::vector<std::string> names;
    for (const Record& r : plan->records) {
        EXPECT_TRUE(Within(Reach(r), plan->frame)) << where << ": outside the frame: " << Describe(r);
        if (r.op == Op::Text && Within(Reach(r), plan->area)) {
            labels.push_back(TextCellBox(r.font, r.points[0], r.text));
            names.push_back(Describe(r));
        }
        // A column is a square filled white on the walls' plans.
        if (walls && r.op == Op::Rectangle && r.brush.style == BrushStyle::Solid)
            columns.push_back(UprightBox(r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(labels[i], labels[j])) << where << ": " << names[i] << " over " << names[j];
        for (const TurnedBox& column : columns)
            EXPECT_FALSE(Overlap(labels[i], column)) << where << ": " << names[i] << " over a column";
    }
    // The north mark stands on the ground floor's planning sheet, whatever the display boxes say.
    if (title.find(u"平面図（ 1階）") != std::u16string::npos) {
        const auto texts = sheet.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), u"北"), texts.end()) << where;
    }
}

TEST(ReportPlanFrameTest, TheCrowdedFixtureStoresAndReadsBack) {
    ScriptedPrompter prompter;
    auto doc = OpenedFixture(*crowded::House(), "house-plan-crowded.kzm", prompter);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->model.yukaRectCount[0][0], 40);
    EXPECT_EQ(doc->model.mojiCount[0][0], 5);
    EXPECT_EQ(doc->editor.cshitsumeiChecked, 0);
    EXPECT_EQ(doc->editor.cjiyuuChecked, 0);
    EXPECT_DOUBLE_EQ(doc->overview.snowDepth, 0.52);
}

TEST(ReportPlanFrameTest, EveryPlanStaysInItsFrameWithTheNorthMarkAndNoTextOverAnother) {
    ScriptedPrompter prompter;
    auto doc = OpenedFixture(*crowded::House(), "house-plan-crowded.kzm", prompter);
    ASSERT_TRUE(doc);
    struct Case {
        int plan;
        double snowDepth;
        int boxes; // the display boxes 室名等 and 自由線
    };
    for (const Case c : {Case{0, 0.52, 0}, Case{1, 0.52, 0}, Case{0, 0.0, 0}, Case{0, 0.52, 1}}) {
        doc->editor.curPlan = c.plan;
        doc->overview.snowDepth = c.snowDepth;
        doc->editor.cshitsumeiChecked = doc->editor.cjiyuuChecked = c.boxes;
        Recalculate(*doc);
        for (int& f : doc->pages.printPageFlag)
            f = 0;
        doc->pages.printPageFlag[PAGE_KEISAN1] = doc->pages.printPageFlag[PAGE_KEISAN2] = 1;
        doc->pages.printPageFlag[PAGE_KEISAN5] = 1;
        RecordingJob job;
        ASSERT_EQ(PrintReport(*doc, doc->editor.curPlan, job, prompter), 1);
        int plans = 0;
        for (const Metafile& sheet : job.pages) {
            const std::optional<PlanDrawing> drawing =
                PlanOn(sheet, TitleOf(sheet).find(u"平面図") != std::u16string::npos);
            if (!drawing)
                continue; // a continuation or summary sheet
            ++plans;
            CheckSheet(sheet, *drawing,
                       "plan " + std::to_string(c.plan) + ", snow " + std::to_string(c.snowDepth) + ", boxes " +
                           std::to_string(c.boxes) + ", " + ToUtf8(TitleOf(sheet)));
        }
        // Two storeys: planning, required strength, eccentricity, and eccentricity again for snow.
        EXPECT_EQ(plans, c.snowDepth != 0.0 ? 8 : 6);
    }
}

} // namespace
