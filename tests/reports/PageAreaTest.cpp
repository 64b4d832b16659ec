// The whole report of every house of the family printed into recordings: nothing drawn outside the page area the
// print fit puts on a printer's printable area, every continuation sheet placed by its title and headed by its
// table's headings, and every load take-off row printed once with totals that add up the printed rows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "PageArea.h"
#include "ReportFamily.h"
#include "ReportTestJob.h"
#include "reports/PageKind.h"
#include "reports/PrintReport.h"

namespace {

using namespace report_family;

TEST(PageAreaTest, FindsWhatLiesBeyondTheAreaButNotWhatFillsItOrIsClipped) {
    Metafile sheet;
    sheet.SetPen(Pen{WHITE});
    sheet.SetBrushColour(WHITE);
    sheet.Rectangle(0, 0, 2100, 2970); // the white ground of the whole A4 sheet
    sheet.SetPen(Pen{BLACK, 3});
    sheet.SetFont(Font{FontFace::Gothic, 30, 15});
    sheet.TextOut(200, 2800, u"矢切等    始点"); // ends at 2830: inside
    sheet.TextOut(200, 2900, u"矢切等    始点"); // a heading block planted at 290 mm: ends at 293 mm
    sheet.TextOut(1950, 100, u"( 23.849)");      // past 204.05 mm
    sheet.TextOut(1900, 200, u"1.0   　 ");      // its blanks print nothing
    sheet.Line(2030, 300, 2030, 400);            // a rule at 203 mm, 3 units wide
    sheet.SetClip(100, 100, 2000, 2000);
    sheet.Line(50, 500, 2500, 500); // clipped to the frame
    sheet.ClearClip();
    Font turned{FontFace::Gothic, 30, 15};
    turned.escapement = 900;
    sheet.SetFont(turned);
    sheet.TextOut(100, 50, u"縦書き"); // turned upwards from 5 mm: its top lies above the sheet
    const std::vector<std::string> found = page_area::OutsidePageArea(sheet, 10.0);
    ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("矢切等"), std::string::npos);
    EXPECT_NE(found[1].find("23.849"), std::string::npos);
    EXPECT_NE(found[2].find("縦書き"), std::string::npos);
}

TEST(PageAreaTest, EveryTextAndStrokeOfEverySheetLiesInTheArea) {
    for (const Member& member : FAMILY) {
        auto doc = Opened(member);
        ASSERT_TRUE(doc) << member.file;
        double scale = 0.0;
        const std::vector<Metafile> pages = Printed(*doc, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, scale);
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const std::string& outside : page_area::OutsidePageArea(pages[p], scale))
                ADD_FAILURE() << member.file << " page " << p + 1 << ": " << outside;
    }
}

// The sheet's title: the text written at (20, 10) mm.
std::u16string Title(const Metafile& sheet, double scale) {
    const Point at{MMToDevice(20.0, scale), MMToDevice(10.0, scale)};
    for (const Metafile::Record& r : sheet.records())
        if (r.op == Metafile::Op::Text && r.points[0] == at)
            return r.text;
    return {};
}

// The texts after the title, top to bottom as they were written.
std::vector<std::u16string> TextsBelowTitle(const Metafile& sheet, double scale) {
    std::vector<std::u16string> texts;
    bool after = false;
    const Point at{MMToDevice(20.0, scale), MMToDevice(10.0, scale)};
    for (const Metafile::Record& r : sheet.records()) {
        if (r.op != Metafile::Op::Text)
            continue;
        if (after)
            texts.push_back(r.text);
        after = after || r.points[0] == at;
    }
    return texts;
}

constexpr std::u16string_view CONTINUED = u"（続き）";

bool EndsWith(std::u16string_view s, std::u16string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
bool StartsWith(std::u16string_view s, std::u16string_view start) {
    return s.substr(0, start.size()) == start;
}

TEST(PageAreaTest, EveryContinuationSheetCarriesItsTitleAndItsTableHeadings) {
    // The first heading line of every table a kind continues.
    const std::map<int, std::vector<std::u16string_view>> headings = {
        {PAGE_KEISAN2, {u"矩形", u"三角", u"壁　", u"矢切等"}},
        {PAGE_KEISAN4, {u" 方 補強 通り"}},
        {PAGE_KEISAN5, {u"方向  通り名"}},
        {PAGE_KEISAN3, {u"［上部構造評点］"}},
    };
    std::map<int, int> continued;
    for (const Member& member : FAMILY) {
        auto doc = Opened(member);
        ASSERT_TRUE(doc) << member.file;
        for (const auto& [kind, firsts] : headings) {
            double scale = 0.0;
            const std::vector<Metafile> pages = Printed(*doc, {kind}, scale);
            std::u16string mainTitle;
            for (std::size_t p = 0; p < pages.size(); ++p) {
                const std::u16string title = Title(pages[p], scale);
                ASSERT_FALSE(title.empty()) << member.file << " kind " << kind << " sheet " << p + 1;
                if (!EndsWith(title, CONTINUED)) {
                    mainTitle = title;
                    continue;
                }
                ++continued[kind];
                EXPECT_EQ(title, mainTitle + std::u16string(CONTINUED))
                    << member.file << " kind " << kind << " sheet " << p + 1;
                const std::vector<std::u16string> below = TextsBelowTitle(pages[p], scale);
                ASSERT_FALSE(below.empty()) << member.file << " kind " << kind << " sheet " << p + 1;
                bool headed = false;
                for (std::u16string_view first : firsts)
                    headed = headed || StartsWith(below[0], first);
                EXPECT_TRUE(headed) << member.file << " kind " << kind << " sheet " << p + 1 << ": "
                                    << ToUtf8(below[0]);
            }
        }
    }
    // The family has sheets to continue in every kind.
    for (const auto& [kind, firsts] : headings)
        EXPECT_GT(continued[kind], 0) << "kind " << kind;
}

// The numbers of a printed line, brackets and blanks set apart.
std::vector<double> Numbers(std::u16string_view line) {
    std::vector<double> numbers;
    std::string token;
    const auto flush = [&] {
        char* end = nullptr;
        const double v = std::strtod(token.c_str(), &end);
        if (!token.empty() && end && *end == '\0')
            numbers.push_back(v);
        token.clear();
    };
    for (char16_t c : line) {
        if (c == u' ' || c == u'\u3000' || c == u'(' || c == u')' || c == u'＝')
            flush();
        else
            token += c < 0x80 ? static_cast<char>(c) : '?';
    }
    flush();
    return numbers;
}

// One table of a storey's take-off as printed: the row numbers, the weights, and the printed total.
struct TakeOff {
    std::vector<int> rows;
    double weights = 0.0, snowWeights = 0.0;
    int totals = 0;
    double total = 0.0, snowTotal = 0.0;
};

TEST(PageAreaTest, EveryTakeOffRowPrintsOnceAndTheTotalsAddUpThePrintedRows) {
    int checked = 0;
    for (const Member& member : FAMILY) {
        auto doc = Opened(member);
        ASSERT_TRUE(doc) << member.file;
        if (doc->overview.hitsuyouHou != 0)
            continue;
        const bool snow = doc->overview.snowDepth != 0.0;
        double scale = 0.0;
        const std::vector<Metafile> pages = Printed(*doc, {PAGE_KEISAN2}, scale);
        // Tables by storey: 0 rectangles, 1 triangles, 2 walls, 3 gables.
        std::map<int, std::map<int, TakeOff>> tables;
        int floor = -1, table = -1;
        for (const Metafile& page : pages) {
            const std::u16string title = Title(page, scale);
            const std::size_t at = title.find(u"階重量）");
            if (at == std::u16string::npos) { // a summary sheet
                floor = -1;
                continue;
            }
            floor = std::stoi(ToUtf8(title.substr(at - 2, 2))) - 1;
            for (const std::u16string& line : TextsBelowTitle(page, scale)) {
                if (StartsWith(line, u"矩形"))
                    table = 0;
                else if (StartsWith(line, u"三角"))
                    table = 1;
                else if (StartsWith(line, u"壁　"))
                    table = 2;
                else if (StartsWith(line, u"矢切等"))
                    table = 3;
                const std::vector<double> n = Numbers(line);
                if (line.find(u"階屋根床等計") != std::u16string::npos) {
                    // The regions' total closes both region tables.
                    for (int t : {0, 1}) {
                        ++tables[floor][t].totals;
                        tables[floor][t].total = n.at(0);
                        tables[floor][t].snowTotal = snow ? n.at(1) : 0.0;
                    }
                } else if (line.find(u"階壁計") != std::u16string::npos ||
                           line.find(u"階矢切等計") != std::u16string::npos) {
                    TakeOff& t = tables[floor][table];
                    ++t.totals;
                    t.total = n.at(0);
                } else if (line.size() > 7 && line.substr(2, 5) == u"     " && table >= 0 && !n.empty()) {
                    TakeOff& t = tables[floor][table];
                    t.rows.push_back(static_cast<int>(n[0]));
                    const bool region = table <= 1;
                    t.weights += region && snow ? n[n.size() - 2] : n.back();
                    t.snowWeights += region && snow ? n.back() : 0.0;
                }
            }
        }
        const Model& m = doc->model;
        const int p = doc->editor.curPlan;
        for (int f = 0; f <= m.kaisuu[p]; ++f) {
            const int counts[4] = {m.yukaRectCount[p][f], m.yukaTriCount[p][f], m.kabeCount[p][f], m.yagiriCount[p][f]};
            TakeOff regions = tables[f][0];
            regions.weights += tables[f][1].weights;
            regions.snowWeights += tables[f][1].snowWeights;
            for (int t = 0; t < 4; ++t) {
                std::vector<int> expected;
                for (int i = 1; i <= counts[t]; ++i)
                    expected.push_back(i);
                EXPECT_EQ(tables[f][t].rows, expected) << member.file << " floor " << f + 1 << " table " << t;
                const TakeOff& sums = t <= 1 ? regions : tables[f][t];
                if (counts[t] == 0 || tables[f][t].totals == 0)
                    continue;
                EXPECT_EQ(tables[f][t].totals, 1) << member.file << " floor " << f + 1 << " table " << t;
                // Each printed weight is cut to three decimals: the sum may differ by half a unit a row.
                const double slack = 0.0005 * (counts[0] + counts[1] + counts[2] + counts[3]) + 0.001;
                EXPECT_NEAR(sums.total, sums.weights, slack) << member.file << " floor " << f + 1 << " table " << t;
                if (t <= 1 && snow) {
                    EXPECT_NEAR(sums.snowTotal, sums.snowWeights, slack) << member.file << " floor " << f + 1;
                }
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
