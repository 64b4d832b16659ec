// The millimetre primitives, the faces, the page header, the score band and the report formatter.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>

#include "TestDocument.h"
#include "platform/Metafile.h"
#include "platform/Text.h"
#include "reports/ReportDraw.h"
#include "reports/ReportFormat.h"

namespace {

Point OnlyPoint(const Metafile& m, int i) {
    return m.records().at(0).points.at(static_cast<std::size_t>(i));
}

TEST(ReportDrawTest, MillimetresBecomeTruncatedDeviceUnits) {
    struct Case {
        double scale, x, y;
        Point at;
    } cases[] = {
        {10.0, 3.0, 3.0, {0, 0}},
        {10.0, 15.5, 20.0, {125, 170}},
        {23.15, 10.0, 10.0, {162, 162}}, // 7 × 23.15 = 162.05
        {10.0, 2.95, 1.0, {0, -20}},     // a small negative cuts toward zero
    };
    for (const Case& c : cases) {
        Metafile m;
        DrawTextMM(m, c.scale, c.x, c.y, u"あ");
        EXPECT_EQ(OnlyPoint(m, 0), c.at) << c.x << "," << c.y << " at " << c.scale;
    }
    Metafile rect;
    DrawRectMM(rect, 20.0, 15.0, 20.0, 203.0, 287.0);
    EXPECT_EQ(OnlyPoint(rect, 0), (Point{240, 340}));
    EXPECT_EQ(OnlyPoint(rect, 1), (Point{4000, 5680}));
    Metafile lines;
    DrawLineMM(lines, 10.0, 18.0, 7.5, 180.0, 7.5);
    DrawLineAbsMM(lines, 10.0, 18.0, 7.5, 180.0, 7.5);
    EXPECT_EQ(lines.records()[0].points, (std::vector<Point>{{150, 45}, {1770, 45}}));
    EXPECT_EQ(lines.records()[1].points, (std::vector<Point>{{180, 75}, {1800, 75}}));
    EXPECT_EQ(MMToDevice(0.3, 23.15), 6);
    Metafile empty;
    DrawTextMM(empty, 10.0, 5.0, 5.0, u"");
    EXPECT_TRUE(empty.records().empty());
}

TEST(ReportDrawTest, ATextKeepsToItsCellNarrowedSmallerOrOnMoreLines) {
    // Cells of 20 device units, 40 high: five full-width characters are 200 wide.
    struct Line {
        int y, height, width;
    };
    struct Case {
        const char* what;
        std::u16string_view text;
        CellRoom room; // the text starts at x 100
        std::vector<Line> lines;
        int cellWidth = 20;
    } cases[] = {
        {"fits: as it stands", u"あいうえお", {300, 0, 100}, {{5, 40, 20}}},
        {"narrowed to 0.6", u"あいうえお", {220, 0, 100}, {{5, 40, 12}}},
        // Narrowed to 0.4 would be below half: two lines, the first narrowed, centred in the room's height.
        {"two lines", u"あいうえお", {180, 0, 100}, {{10, 40, 13}, {50, 40, 20}}},
        {"two lines of half the height", u"あいうえお", {180, 0, 44}, {{2, 20, 10}, {22, 20, 10}}},
        {"too low for lines: narrowed below half", u"あいうえお", {180, 0, 30}, {{5, 40, 8}}},
        // Forty characters in 100 units: four lines of 24 units, narrowed to no less than half.
        {"four lines",
         std::u16string_view(u"耐震診断記入例漢字全角文字続き耐震診断記入例漢字全角文字続き耐震診断記入例漢字全"),
         {300, 0, 100},
         {{2, 24, 10}, {26, 24, 10}, {50, 24, 10}, {74, 24, 10}}},
        // A font the page narrowed to cells of 12 has used up part of the narrowing: 0.6 of it is below half of the
        // face's 20, so two lines, in the face's proportions.
        {"narrowed by the page", u"あいうえお", {172, 0, 100}, {{10, 40, 12}, {50, 40, 18}}, 12},
    };
    for (const Case& c : cases) {
        Metafile m;
        m.SetFont(Font{FontFace::Gothic, 40, c.cellWidth});
        DrawTextInCell(m, 100, 5, c.room, c.text);
        const std::vector<Metafile::Record> texts = m.Of(Metafile::Op::Text);
        ASSERT_EQ(texts.size(), c.lines.size()) << c.what;
        std::u16string all;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].points[0], (Point{100, c.lines[i].y})) << c.what << " line " << i;
            EXPECT_EQ(texts[i].font.height, c.lines[i].height) << c.what << " line " << i;
            EXPECT_EQ(texts[i].font.width, c.lines[i].width) << c.what << " line " << i;
            all += texts[i].text;
        }
        EXPECT_EQ(all, c.text) << c.what;
        EXPECT_EQ(m.font(), (Font{FontFace::Gothic, 40, c.cellWidth})) << c.what << ": the canvas keeps its font";
    }
}

TEST(ReportDrawTest, FacesSizesAndCentring) {
    Metafile m;
    m.SetFont(ReportFont(m, ReportFace::FONT_GOTHIC_TATE, 3.5, 1.75, 600, 10.0));
    EXPECT_EQ(m.font().face, FontFace::Gothic);
    EXPECT_TRUE(m.font().vertical);
    EXPECT_EQ(m.font().escapement, -900);
    EXPECT_EQ(m.font().height, 35);
    EXPECT_EQ(m.font().width, 17); // 17.5 cut
    EXPECT_EQ(m.font().weight, 600);
    m.SetFont(ReportFont(m, ReportFace::FONT_MINCHO, 5.0, 2.5, 400, 10.0));
    EXPECT_EQ(m.font().face, FontFace::Mincho);
    EXPECT_FALSE(m.font().vertical);
    EXPECT_EQ(m.font().escapement, 0);
    EXPECT_FALSE(m.font().italic);
    // "総合所見" is 8 cells of 25 units: 200 wide, so it starts 10 mm left of the centre; 7 cells (175) lose the odd
    // half unit.
    EXPECT_DOUBLE_EQ(CentredX(m, 10.0, 100.0, u"総合所見"), 90.0);
    EXPECT_DOUBLE_EQ(CentredX(m, 10.0, 100.0, u"総合所A"), 100.0 - 87 / 10.0);
}

class HeaderTest : public ::testing::Test {
protected:
    HeaderTest() : doc_(StartedDocument()) {
        Overview& o = doc_->overview;
        CopyText(o.shinseisha, u"山田 太郎");
        CopyText(o.shindanBangou, u"R6-012");
        CopyText(o.shindanshiMei, u"佐藤 花子");
        CopyText(o.shindanshiNo, u"D-77");
        CopyText(o.chousainNo, u"S-5");
    }
    std::unique_ptr<Document> doc_;
    const HeaderTime at_{2024, 5, 3, 9, 5, 7};
};

TEST_F(HeaderTest, BothEditionsAtAFixedClock) {
    Overview& o = doc_->overview;
    for (int kubun : {0, 1}) {
        o.shindanKubun = kubun;
        EXPECT_EQ(ToUtf8(PageHeaderText(o, 1, at_)),
                  "ヨタリム Ver4.2.9 [ 山田 太郎 邸 (No.R6-012) P. 1 ]〈診断士 佐藤 花子 (No.D-77)〉  "
                  "2024/ 5/ 3  9: 5: 7");
    }
    for (int kubun : {2, 3}) {
        o.shindanKubun = kubun;
        EXPECT_EQ(ToUtf8(PageHeaderText(o, 12, at_)),
                  "ソラテン Ver4.2.9 [ 山田 太郎 邸 (No.R6-012) P.12 ]〈調査員 佐藤 花子 (No.S-5)〉  "
                  "2024/ 5/ 3  9: 5: 7");
    }
}

TEST_F(HeaderTest, DrawnItalicUnshiftedWithAClearBrushAndCutAt255) {
    Overview& o = doc_->overview;
    Metafile m;
    m.SetBrushColour(WHITE); // a multi-sheet kind's solid start brush
    DrawPageHeader(m, 23.15, o, 3, at_);
    const Metafile::Record& r = m.records().at(0);
    EXPECT_EQ(r.points[0], (Point{208, 0}));
    EXPECT_EQ(r.font.face, FontFace::Mincho);
    EXPECT_TRUE(r.font.italic);
    EXPECT_EQ(r.font.height, 69);
    EXPECT_EQ(r.font.width, 34);
    EXPECT_EQ(r.brush.style, BrushStyle::Clear);

    std::u16string name(127, u'長');
    CopyText(o.shinseisha, name);
    CopyText(o.shindanshiMei, name);
    const std::u16string cut = PageHeaderText(o, 1, at_);
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut.substr(0, 18), u"ヨタリム Ver4.2.9 [ 長長");
}

TEST(ReportDrawTest, ScoreBandAgreesWithThePrintedCut) {
    struct Case {
        double score;
        int band;
    } cases[] = {
        {1.5, 0},    {1.4999, 1}, {1.0, 1},
        {0.7, 2},    {0.6999, 3}, {0.0, 3},
        {-1e-12, 3}, // prints 0.00
        {-0.01, 4},  {-0.2, 4},   {std::numeric_limits<double>::quiet_NaN(), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankScoreForReport(c.score), c.band) << c.score;
    EXPECT_EQ(HANTEI_TEXTS[RankScoreForReport(0.57)], u"倒壊する可能性が高い");
}

TEST(ReportFormatTest, PrintfFormatsCountUtf16Characters) {
    struct Case {
        std::u16string format;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"%ls|%-13ls|%4ls", u"床|和室 6帖        |  ２階"},
        {u"%2i階 %2d %-3i|%03d|%+d", u" 1階 12 7  |-05|+4"},
        {u"%8.3f %5.2f %4.2f %7.2f", u"  46.080  0.56 1.00   -0.00"},
        {u"%5.0f %.1f %f", u"  126 0.1 2.500000"},
        {u"100%% %s", u"100% "}, // a missing argument writes nothing
        {u"%.2ls", u"和室"},
    };
    EXPECT_EQ(Fmt(cases[0].format, {u"床", u"和室 6帖", u"２階"}), cases[0].expected);
    EXPECT_EQ(Fmt(cases[1].format, {1, 12, 7, -5, 4}), cases[1].expected);
    EXPECT_EQ(Fmt(cases[2].format, {46.08, 0.56, 0.9999, -0.004999}), cases[2].expected);
    EXPECT_EQ(Fmt(cases[3].format, {125.7, 0.05001, 5 / 2.0}), cases[3].expected);
    EXPECT_EQ(Fmt(cases[4].format, {}), cases[4].expected);
    EXPECT_EQ(Fmt(cases[5].format, {u"和室です"}), cases[5].expected);
    EXPECT_EQ(Fmt(u"%d %5.1f", {2.9, 3}), u"2   3.0"); // a real to %d is cut, an integer to %f widened
}

// A Qt process takes the user's locale: a decimal comma must not reach a report line.
TEST(ReportFormatTest, DecimalCommaLocaleChangesNothing) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    bool commaC = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaC = true;
            break;
        }
    if (commaC) { // the C formatting this replaces would print the comma
        char buf[16];
        std::snprintf(buf, sizeof buf, "%4.2f", 0.56);
        EXPECT_STREQ(buf, "0,56");
    }
    EXPECT_EQ(Fmt(u"%4.2f %8.3f %d", {0.56, 1234.5, 1000}), u"0.56 1234.500 1000");
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
}

} // namespace
