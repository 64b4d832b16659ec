// Every sheet of the report, for the houses of the report family as stored and with every overview text and every
// library name at the longest the program lets a user type, in both editions of the forms: no text over another
// text and no frame line through a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportFamily.h"
#include "ReportTestJob.h"
#include "TextBoxes.h"
#include "reports/PageKind.h"
#include "reports/PrintReport.h"

namespace {

using namespace report_family;

// A glyph may reach a tenth of a millimetre into its neighbour's cell or over a rule: its side bearings are wider.
constexpr double TOLERANCE_MM = 0.1;

// One line per collision on every sheet of every kind of the house.
std::vector<std::string> CollisionsOf(Document& doc) {
    std::vector<std::string> found;
    for (int kind = 0; kind < PAGE_HOUMON; ++kind) { // the blank kind is never printed
        double scale = 0.0;
        const std::vector<Metafile> pages = Printed(doc, {kind}, scale);
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const std::string& c : text_boxes::Collisions(pages[p], scale, TOLERANCE_MM * scale))
                found.push_back(std::string(PAGE_KIND_TABLE[kind].function) + " sheet " + std::to_string(p + 1) + ": " +
                                c);
    }
    return found;
}

TEST(TextsInCellsTest, FindsATextOverAnotherAndALineThroughATextButNotTextsSideBySide) {
    Metafile sheet;
    sheet.SetPen(Pen{BLACK, 3});
    sheet.SetFont(Font{FontFace::Gothic, 30, 15});
    sheet.TextOut(100, 100, u"所在地　　東京都"); // 所在地 ends at 190, 東京都 starts at 250
    sheet.TextOut(190, 100, u"診断");             // in the blanks of the first: no collision
    sheet.TextOut(100, 200, u"建築確認番号");     // 100..280
    sheet.TextOut(250, 200, u"号");               // over its last cells
    sheet.Line(400, 90, 400, 400);                // a column rule
    sheet.TextOut(350, 300, u"はみ出す");         // 350..470: the rule runs through it
    sheet.TextOut(401, 100, u"右");               // beside the rule, half its pen inside: within the tolerance
    sheet.TextOut(100, 400, u"────────");         // a rule of box-drawing characters between two rows
    sheet.TextOut(100, 380, u"上の行");           // its glyphs end above the rule's middle
    sheet.SetClip(0, 500, 1000, 1000);
    sheet.TextOut(100, 600, u"平面図の名前"); // inside a clip: the plan's labels follow rules of their own
    sheet.TextOut(120, 600, u"重なる");
    sheet.ClearClip();
    const std::vector<std::string> found = text_boxes::Collisions(sheet, 10.0, 1.0);
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("建築確認番号"), std::string::npos);
    EXPECT_NE(found[1].find("はみ出す"), std::string::npos);
}

TEST(TextsInCellsTest, EveryTextOfEverySheetKeepsToItsCell) {
    for (const Member& member : FAMILY) {
        for (int variant = 0; variant < 3; ++variant) {
            auto doc = Opened(member);
            ASSERT_TRUE(doc) << member.file;
            const char* what = "as stored";
            if (variant > 0) {
                LongestOverviewTexts(*doc);
                LongestLibraryNames(doc->model);
                doc->overview.shindanKubun = variant == 1 ? 0 : 3;
                what = variant == 1 ? "longest texts, diagnostician" : "longest texts, surveyor";
                Recalculate(*doc);
            }
            for (const std::string& c : CollisionsOf(*doc))
                ADD_FAILURE() << member.file << " (" << what << ") " << c;
        }
    }
}

} // namespace
