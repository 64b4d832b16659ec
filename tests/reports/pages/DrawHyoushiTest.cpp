// The calculation cover: the texts of the building's data by their codes, the deterioration line, the required
// strength table, and the results rows with their cases, scores, phrases and snow lines.
#include <gtest/gtest.h>

#include <string>

#include "TestHouse.h"
#include "state/ScoreCase.h"
#include "reports/ReportSheetTest.h"
#include "reports/SheetTexts.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawHyoushi.h"

namespace {

// Draws the current plan's cover at scale 10 into a preview target and marks the test failed,
// without stopping it, unless the drawing returns 0; every test reads printed texts back from the
// returned metafile.
Metafile Cover(const Document& doc) {
    PreviewTarget preview;
    EXPECT_EQ(DrawHyoushi(doc, doc.editor.curPlan, preview, 10.0, 1), 0);
    return preview.sheet();
}

// A document under the general method with top storey `top` and nothing calculated.
std::unique_ptr<Document> General(int top = 1) {
    // Only plan 0's storey count is set, so a test that switches to another plan sets that plan's
    // count itself, as the deterioration test does for plan 1.
    auto doc = StartedDocument();
    doc->overview.shindanHou = 2;
    doc->model.kaisuu[0] = top;
    return doc;
}

// Copies each UTF-16 unit into one char; it serves only to label failure messages.
std::string U8(const std::u16string& s) {
    return std::string(s.begin(), s.end());
}

TEST(HyoushiTest, TheShapeFactorsAndStoreyRowsFollowTheStoreys) {
    struct Case {
        int top;
        std::u16string shape;
    };
    // The shape-factor line names each storey below the top one: a one-storey plan prints nothing,
    // and top 2 prints the first and second storeys.
    const Case cases[] = {{0, u""}, {1, u"１階＝1.00"}, {2, u"１階＝1.00,２階＝1.00"}};
    for (const Case& k : cases) {
        auto doc = General(k.top);
        // All three factors are 1.0, the top storey's included, so the missing top entry follows
        // from the storey count and not from a zero factor.
        for (int f = 0; f < 3; ++f)
            doc->strength.shapeFactor[0][f] = 1.0;
        const Metafile sheet = Cover(*doc);
        EXPECT_EQ(TextAt(sheet, 135, 86), k.shape) << k.top;
        // The storey labels of the areas, the required strength and the results exist only for existing storeys.
        EXPECT_EQ(TextAt(sheet, 37, 141) == u"２階床面積", k.top >= 1);
        EXPECT_EQ(TextAt(sheet, 37, 135) == u"３階床面積", k.top == 2);
        EXPECT_EQ(TextAt(sheet, 25, 189) == u"２階", k.top >= 1);
        EXPECT_EQ(TextAt(sheet, 25, 183) == u"３階", k.top == 2);
        EXPECT_EQ(TextAt(sheet, 25, 231.5) == u"３階", k.top == 2);
        EXPECT_EQ(TextAt(sheet, 37, 227.5) == u"Ｘ", k.top == 2);
        // The results rows keep fixed places for three storeys with the top storey first, so the
        // first storey's labels stay at the bottom whatever the count.
        EXPECT_EQ(TextAt(sheet, 25, 265.5), u"１階");
        EXPECT_EQ(TextAt(sheet, 37, 270), u"Ｙ");
    }
}

TEST(HyoushiTest, SnowDepthPrintsItsDepthAndItsColumnOnEveryStorey) {
    auto doc = General(1);
    // With the default depth of zero the depth cell prints the under-1 m text and no snow column
    // heading appears.
    EXPECT_EQ(TextAt(Cover(*doc), 135, 66), u"無し(１ｍ未満)");
    EXPECT_FALSE(HasText(Cover(*doc), u"積雪用"));
    // With depth 0.52 and a snow Qr only on storey 0, the depth prints on both storey rows of the
    // required-strength table, and that snow Qr stands in brackets on the first-storey row.
    doc->overview.snowDepth = 0.52;
    doc->strength.qrSnow[0][0] = 12.5;
    const Metafile sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 135, 66), u"   2.0 ｍ");
    EXPECT_EQ(TextAt(sheet, 70, 171), u"積雪用");
    EXPECT_EQ(TextAt(sheet, 69, 195), u"  0.520");
    EXPECT_EQ(TextAt(sheet, 69, 189), u"  0.520");
    EXPECT_EQ(TextAt(sheet, 174.25, 195), u"( 12.500 kN)");
    EXPECT_EQ(TextAt(sheet, 43, 203), u"（上段：雪なし時、下段：積雪時）");
}

TEST(HyoushiTest, TheBuildingsTextsByTheirCodes) {
    struct Case {
        int tatemonoKeitai, youto;
        std::u16string text;
    };
    // The use goes in brackets after the building form; a use code with no text leaves the
    // brackets empty, and form 5 with use 1 prints one phrase with no brackets.
    const Case uses[] = {
        {0, 0, u"一戸建て専用住宅"},
        {2, 3, u"共同住宅（店舗・事務所併用住宅）"},
        {1, 8, u"長屋（）"}, // a use code no box gives: no use text
        {5, 1, u"店舗併用住宅"},
    };
    for (const Case& k : uses) {
        auto doc = General();
        doc->overview.tatemonoKeitai = k.tatemonoKeitai;
        doc->overview.youto = k.youto;
        EXPECT_EQ(TextAt(Cover(*doc), 135, 46), k.text) << U8(k.text);
    }
    // Codes outside the texts' tables print nothing, and nothing is read past a table.
    auto doc = General();
    Overview& o = doc->overview;
    // Each field below gets a code past its text table or below zero; all seven points checked
    // next must print an empty text, while the date cell keeps its blank year-and-month pattern.
    o.jiban = 3;
    o.jibanNanjaku = 2;
    o.kongouKouzou = -1;
    o.kenchikuNengou[0] = 9;
    o.hitsuyouHou = 5;
    o.shindanHou = 7;
    doc->model.juuryouKubun[0] = 4;
    const Metafile odd = Cover(*doc);
    for (auto [x, y] : {std::pair{54.0, 72.0}, {135, 72}, {54, 92}, {54, 86}, {54, 159}, {72, 14}, {104, 195}})
        EXPECT_EQ(TextAt(odd, x, y), u"") << x << "," << y;
    EXPECT_EQ(TextAt(odd, 54, 46), u"        年    月");
    // A use of the owner's own words.
    o.youtoJiyuu = 1;
    // With the free-use flag set, the owner's text replaces the coded form and use, although those
    // codes are still in place.
    std::u16string own = u"診療所併用住宅";
    std::copy(own.begin(), own.end(), o.youtoJiyuuText);
    EXPECT_EQ(TextAt(Cover(*doc), 135, 46), own);
}

TEST(HyoushiTest, FoundationFloorAndAtrium) {
    struct Case {
        int kisoKeishiki, kiretsu, ashigatame, kisoKobetsu;
        std::u16string text;
    };
    const Case foundations[] = {
        {0, 0, 0, 0, u"基礎Ⅰ        "},       {1, 1, 0, 0, u"基礎Ⅲ        "}, // 無筋 with structural cracks
        {0, 2, 0, 0, u"基礎Ⅲ        "}, // 鉄筋 still answered 軽微なひび割れ
        {1, 2, 0, 1, u"基礎Ⅱ  （個別入力）"}, {2, 0, 1, 0, u"基礎Ⅱ        "},
    };
    // The class text is padded to a fixed width; with the individual-input flag set, the marker
    // takes the padding's place.
    for (const Case& k : foundations) {
        auto doc = General();
        Overview& o = doc->overview;
        o.kisoKeishiki = k.kisoKeishiki, o.kiretsu = k.kiretsu, o.ashigatame = k.ashigatame;
        o.kisoKobetsu = k.kisoKobetsu;
        EXPECT_EQ(TextAt(Cover(*doc), 135, 92), k.text) << U8(k.text);
    }
    struct Floor {
        int yukaZai, fukinuke;
        std::u16string floor, atrium;
    };
    const Floor floors[] = {
        {0, 1, u"Ⅰ 合板          ", u"４ｍ以上の吹抜け 有り →(床仕様Ⅱ)"},
        {3, 1, u"Ⅲ 火打ち無        ", u"４ｍ以上の吹抜け 有り →(床仕様Ⅲ)"},
        {1, 0, u"Ⅱ 火打ち＋荒板      ", u"４ｍ以上の吹抜け 無し "},
    };
    // With a 4 m atrium the line also names the floor class that then applies: plywood Ⅰ moves to
    // Ⅱ, while Ⅲ stays Ⅲ; without one only 無し follows.
    for (const Floor& k : floors) {
        auto doc = General();
        doc->overview.yukaZai = k.yukaZai;
        doc->overview.fukinuke = k.fukinuke;
        const Metafile sheet = Cover(*doc);
        EXPECT_EQ(TextAt(sheet, 54, 104), k.floor) << k.yukaZai;
        EXPECT_EQ(TextAt(sheet, 135, 104), k.atrium) << k.yukaZai;
    }
}

TEST(HyoushiTest, JointClassesAndBraceHardwareOfThePlansWalls) {
    auto doc = General(1);
    // A plan with no walls leaves the joint cell empty and prints the no-brace text.
    EXPECT_EQ(TextAt(Cover(*doc), 54, 98), u"");
    EXPECT_EQ(TextAt(Cover(*doc), 135, 98), u"筋カイ無し（不明）");

    KabeRec steel = Wall(0, 0, 1, 0);
    steel.suji = 2, steel.tanbu = 0; // 鉄筋: no wooden brace
    KabeRec unknown = Wall(1, 0, 2, 0);
    unknown.suji = 1;
    Add(*doc, 0, 0, steel);
    Add(*doc, 0, 1, unknown);
    // Joint codes 3 and 1 print as Ⅱ then Ⅳ, in class order rather than the order they were set;
    // steel and unknown braces still leave the hardware cell at the no-brace text.
    doc->strength.kabeKeisan[0][0][0][0].setsugou = 3;
    doc->strength.kabeKeisan[0][1][0][0].setsugou = 1;
    Metafile sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 135, 98), u"筋カイ無し（不明）");
    EXPECT_EQ(TextAt(sheet, 54, 98), u" Ⅱ  Ⅳ ");

    KabeRec nailed = Wall(0, 1, 1, 1);
    nailed.suji = 3, nailed.tanbu = 0;
    KabeRec fixed = Wall(0, 2, 1, 2);
    fixed.suji = 6, fixed.tanbu = 2;
    // Once wooden braces exist, the hardware cell lists the without-hardware entry first, although
    // the wall with hardware was added first.
    Add(*doc, 0, 1, fixed);
    Add(*doc, 0, 0, nailed);
    sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 135, 98), u"金物 無し　金物 有り　");
    // A wall of another plan does not count.
    auto other = General(1);
    // The wall goes to plan 1 while the cover draws plan 0, so the cell keeps the no-brace text.
    Add(*other, 1, 0, nailed);
    EXPECT_EQ(TextAt(Cover(*other), 135, 98), u"筋カイ無し（不明）");
}

TEST(HyoushiTest, TheDeteriorationLineByMethod) {
    auto doc = General(1);
    Overview& o = doc->overview;
    // The existence points sum to 23 and the deterioration points to 4 (2 + 2), giving the counts
    // line's 1.0 − 4/23; dK is stored directly as 0.826, the ratio rounded to three places.
    constexpr int SONZAI[13] = {2, 2, 2, 4, 2, 1, 1, 1, 2, 2, 2, 0, 2};
    constexpr int REKKA[13] = {2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    std::copy(std::begin(SONZAI), std::end(SONZAI), o.sonzaiTensuu);
    std::copy(std::begin(REKKA), std::end(REKKA), o.rekkaTensuu);
    o.dK = 0.826;
    Metafile sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 70, 117), u"存在点数: 23　劣化点数:  4　(1.0 -   4/ 23 ＝)　劣化度低減係数＝ 0.826");
    EXPECT_EQ(TextAt(sheet, 70, 111), u"");
    // The factor column sits 1.25 below each row's values; row = (2 − storey) × 2 + direction, so
    // row 2 is the second storey's X row and row 5 the first storey's Y row.
    EXPECT_EQ(TextAt(sheet, 102, 227.5 + 8.5 * 2), u"   0.826");
    EXPECT_EQ(TextAt(sheet, 102, 227.5 + 8.5 * 5), u"   0.826");

    // A retrofit plan: the survey's factor above, the one its scores applied in the counts line and the column.
    doc->editor.curPlan = 1;
    // In mode 1 plan 1 applies its own 0.9: the counts line and the column print 0.900 beside the
    // same 23 and 4, so the printed factor is the stored one, while an extra line keeps the
    // survey's 0.826.
    doc->model.kaisuu[1] = 1;
    o.kaishuRekkaMode = 1;
    o.dKKaishu = 0.9;
    sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 70, 111), std::u16string(32, u' ') + u"現況調査における劣化度低減係数＝ 0.826");
    EXPECT_EQ(TextAt(sheet, 70, 117), u"存在点数: 23　劣化点数:  4　(1.0 -   4/ 23 ＝)　劣化度低減係数＝ 0.900");
    EXPECT_EQ(TextAt(sheet, 102, 227.5 + 8.5 * 4), u"   0.900");
    EXPECT_EQ(TextAt(sheet, 87, 52), u"改修案１");
    o.kaishuRekkaMode = 0; // the retrofit plan scored with the survey's factor prints it
    EXPECT_EQ(TextAt(Cover(*doc), 102, 227.5 + 8.5 * 4), u"   0.826");

    // The variant with a percentage: the percentage, on the two lower storeys only.
    doc->editor.curPlan = 0;
    // Three storeys under method 3 print the percentage 90 as 0.900 in rows 2 to 5; rows 0 and 1,
    // the third storey's, stay empty.
    doc->model.kaisuu[0] = 2;
    o.shindanHou = 3;
    o.rekkaPercent = 90;
    sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 70, 117), u"一般診断法に準じた方法における劣化度による低減係数＝ 0.900");
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(TextAt(sheet, 102, 227.5 + 8.5 * r), r < 2 ? u"" : u"   0.900") << r;
    EXPECT_EQ(TextAt(sheet, 47, 9), u"新耐震基準の木造住宅の耐震性能検証法（財団法人　日本建築防災協会）に基づく");
    EXPECT_EQ(TextAt(sheet, 72, 14), u"「一般診断法」に準ずる検証");

    // Without a method: no title, no factor, the published method's basis.
    o.shindanHou = 0;
    // Method 0 drops the title and the factor column and switches the counts line to the
    // not-considered text.
    sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 72, 14), u"");
    EXPECT_EQ(TextAt(sheet, 70, 117), u"一般診断法による劣化度（建物全体）は考慮しない");
    EXPECT_EQ(TextAt(sheet, 47, 9), u"木造住宅の耐震診断と補強方法〈財団法人　日本建築防災協会〉に基づく");
    EXPECT_EQ(TextAt(sheet, 102, 227.5 + 8.5 * 5), u"");
    EXPECT_EQ(TextAt(sheet, 71, 220), u"Fs");
}

// Scores and phrases: each row of a two-storey plan gets its own score.
TEST(HyoushiTest, ScoresAreCutAndTheirPhrasesAgree) {
    struct Case {
        double score;
        std::u16string text, phrase;
    };
    // 1.4999 is cut to 1.49, never rounded to 1.50, and takes the phrase below 1.5's; a negative
    // score keeps its sign in the five-character field and gets a blank phrase.
    const Case cases[] = {
        {1.5, u" 1.50", u"倒壊しない"},
        {1.4999, u" 1.49", u"一応倒壊しない"},
        {0.7, u" 0.70", u"倒壊する可能性がある"},
        {0.0, u" 0.00", u"倒壊する可能性が高い"},
        {-0.2, u"-0.20", u" "},
    };
    for (const Case& k : cases) {
        auto doc = General(1);
        // Direction 1, plan 0, storey index 1, case 0 is row (2 − 1) × 2 + 1 = 3, read at 226.25 +
        // 8.5 × 3; every other score stays 0.
        doc->eval.score[1][0][1][0] = k.score;
        const Metafile sheet = Cover(*doc);
        EXPECT_EQ(TextAt(sheet, 156, 226.25 + 8.5 * 3), k.text) << k.score;
        EXPECT_EQ(TextAt(sheet, 167, 226.25 + 8.5 * 3), k.phrase) << k.score;
    }
}

TEST(HyoushiTest, AMixedStructureLeavesTheGroundStoreysPhraseBlank) {
    auto doc = General(1);
    // Mixed-structure code 1 blanks the phrases of rows 4 and 5, the first storey's, while the
    // second storey's row 2 keeps the phrase for a zero score.
    doc->overview.kongouKouzou = 1;
    const Metafile sheet = Cover(*doc); // every score 0
    EXPECT_EQ(TextAt(sheet, 167, 226.25 + 8.5 * 4), u" ");
    EXPECT_EQ(TextAt(sheet, 167, 226.25 + 8.5 * 5), u" ");
    EXPECT_EQ(TextAt(sheet, 167, 226.25 + 8.5 * 2), u"倒壊する可能性が高い");
    // The overall score keeps its phrase.
    EXPECT_EQ(TextAt(sheet, 167, 284.5), u"倒壊する可能性が高い");
    EXPECT_EQ(TextAt(sheet, 154.25, 284.25), u" 0.00");
}

TEST(HyoushiTest, TheShownCaseReadsQuAtItsVariantAndTheRestAtTheCase) {
    for (int hou : {2, 1}) {
        auto doc = General(0);
        doc->overview.shindanHou = hou;
        StrengthResults& s = doc->strength;
        EvalResults& ev = doc->eval;
        // Case 7 maps to variant 2, so Qu must come from peRatio and qw at index 2 while eKfl, fs,
        // edQu and score come from index 7; the 99.0 and 0.1 at index 0 would show if the wrong
        // slot were read, and the assert pins the mapping so a changed table fails here.
        ev.floorScoreCase[0][0][0] = 7;
        ASSERT_EQ(CASE_VARIANT[7], 2);
        s.qr[0][0] = 10.0;
        ev.peRatio[0][0][0] = 0.25;
        s.qw[0][0][0][0] = 99.0;
        s.qw[0][0][0][2] = 20.0;
        ev.eKfl[0][0][0][0] = 0.1;
        ev.eKfl[0][0][0][7] = 0.75;
        s.fs[0][0][0][7] = 0.5;
        ev.edQu[0][0][0][7] = 16.875;
        ev.score[0][0][0][7] = 1.6875;
        const Metafile sheet = Cover(*doc);
        // With top 0 only the first storey exists, and its X row is row 4.
        const double y = 226.25 + 8.5 * 4;
        EXPECT_EQ(TextAt(sheet, 46, y), u"  22.500"); // 10 × 0.25 + 20
        if (hou == 2)
            EXPECT_EQ(TextAt(sheet, 77, y), u"   0.750");
        else {
            // Method 1 splits the column into fs at x 68 and eKfl at x 80, where method 2 prints
            // eKfl alone at x 77.
            EXPECT_EQ(TextAt(sheet, 68, y), u"0.500");
            EXPECT_EQ(TextAt(sheet, 80, y), u"0.750");
        }
        EXPECT_EQ(TextAt(sheet, 121, y), u"  16.875");
        EXPECT_EQ(TextAt(sheet, 138, y), u"  10.000");
        // 1.6875 is cut to 1.68, not rounded to 1.69.
        EXPECT_EQ(TextAt(sheet, 156, y), u" 1.68");
    }
}

TEST(HyoushiTest, RowHeightsWithoutAndWithSnow) {
    auto doc = General(2);
    Metafile sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 46, 226.25), u"   0.000");
    EXPECT_EQ(TextAt(sheet, 46, 268.75), u"   0.000");
    // Without snow each row holds one line of font height 35.
    EXPECT_EQ(TextRecord(sheet, u"   0.000")->font.height, 35);

    doc->overview.snowDepth = 0.26;
    EvalResults& ev = doc->eval;
    doc->strength.qrSnow[0][2] = 4.0;
    doc->strength.qwSnow[0][0][2][0] = 3.0;
    ev.eKflSnow[0][0][2][0] = 0.8;
    ev.edQuSnow[0][0][2][0] = 2.4;
    ev.scoreSnow[0][0][2][0] = 0.6;
    sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 46, 226.5), u"   0.000");
    EXPECT_EQ(TextAt(sheet, 46, 230), u"   3.000");
    EXPECT_EQ(TextAt(sheet, 77, 230), u"   0.800");
    EXPECT_EQ(TextAt(sheet, 121, 230), u"   2.400");
    EXPECT_EQ(TextAt(sheet, 138, 230), u"   4.000");
    EXPECT_EQ(TextAt(sheet, 156, 230), u" 0.60");
    EXPECT_EQ(TextAt(sheet, 167, 230), u"倒壊する可能性が高い");
    EXPECT_EQ(TextAt(sheet, 46, 230 + 8.5 * 5), u"   0.000");
    EXPECT_EQ(TextRecord(sheet, u"   3.000")->font.height, 25);
}

TEST(HyoushiTest, TheOverallScoreTakesASmallerSnowMinimum) {
    struct Case {
        double plain, snow;
        std::u16string text, phrase;
    };
    // The overall score takes the smaller of the plain minimum at case 3 and the snow minimum at
    // case 5: 0.649 is cut to 0.64 and takes the lowest phrase, equal minima print 0.80, and a
    // larger snow minimum leaves the plain 1.20.
    const Case cases[] = {
        {0.80, 0.649, u" 0.64", u"倒壊する可能性が高い"},
        {0.80, 0.80, u" 0.80", u"倒壊する可能性がある"},
        {1.20, 1.60, u" 1.20", u"一応倒壊しない"},
    };
    for (const Case& k : cases) {
        auto doc = General(1);
        doc->overview.snowDepth = 0.26;
        doc->eval.minScoreCase[0] = 3;
        doc->eval.minScore[0][3] = k.plain;
        doc->eval.minScoreCaseSnow[0] = 5;
        doc->eval.minScoreSnow[0][5] = k.snow;
        const Metafile sheet = Cover(*doc);
        EXPECT_EQ(TextAt(sheet, 154.25, 284.25), k.text) << k.snow;
        EXPECT_EQ(TextAt(sheet, 167, 284.5), k.phrase) << k.snow;
    }
}

TEST(HyoushiTest, TheRequiredStrengthTableByMethod) {
    auto doc = General(1);
    Overview& o = doc->overview;
    StrengthResults& s = doc->strength;
    o.z = 0.9;
    o.jibanNanjaku = 1;
    o.kongouKouzou = 2;
    s.calcFloorArea[0][0] = 48.03;
    s.unitQr[0][0] = 0.646;
    s.sumW[0][0] = 120.0;
    s.rt[0] = 1.0;
    s.ai[0][0] = 1.0;
    s.ai[0][1] = 1.25;
    s.qr[0][0] = 35.655;
    o.hitsuyouHou = 2;
    // The floor-area method fills the first-storey row (y 195) with the stored area, unit Qr, Z
    // and Qr and the coefficients 1.500 and 1.200; the first of these also appears in the
    // soft-ground text.
    Metafile sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 54, 159), u"各階の床面積を考慮した必要耐力の算出法");
    EXPECT_EQ(TextAt(sheet, 33, 195), u"  48.030");
    EXPECT_EQ(TextAt(sheet, 51, 195), u"  0.646");
    EXPECT_EQ(TextAt(sheet, 86, 195), u"  0.900");
    EXPECT_EQ(TextAt(sheet, 104, 195), u"  1.500");
    EXPECT_EQ(TextAt(sheet, 138, 195), u"  1.200");
    EXPECT_EQ(TextAt(sheet, 154.5, 195), u"  35.655 kN");
    EXPECT_EQ(TextAt(sheet, 135, 72), u"軟弱地盤(係数＝   1.50)");
    EXPECT_EQ(TextAt(sheet, 54, 92), u"   1.20");

    o.hitsuyouHou = 1;
    // The weight method heads the column with the supported weight, prints 120.000 on the
    // first-storey row and 1.000 and 1.250 on the second-storey row, and leaves the area cell
    // empty.
    sheet = Cover(*doc);
    EXPECT_EQ(TextAt(sheet, 35, 171), u"支持重量");
    EXPECT_EQ(TextAt(sheet, 36, 195), u"120.000");
    EXPECT_EQ(TextAt(sheet, 51, 189), u"  1.000");
    EXPECT_EQ(TextAt(sheet, 69, 189), u"  1.250");
    EXPECT_EQ(TextAt(sheet, 33, 195), u"");

    o.hitsuyouHou = 0; // the area method's heads over empty columns
    sheet = Cover(*doc);
    // With method 0 there is no method title and the area and weight cells stay empty, yet Qr
    // still prints.
    EXPECT_EQ(TextAt(sheet, 54, 159), u"");
    EXPECT_EQ(TextAt(sheet, 37, 171), u"床面積");
    EXPECT_EQ(TextAt(sheet, 33, 195), u"");
    EXPECT_EQ(TextAt(sheet, 36, 195), u"");
    EXPECT_EQ(TextAt(sheet, 154.5, 195), u"  35.655 kN");
}

} // namespace
