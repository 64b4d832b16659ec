// Site-survey sheet No.3: the bathroom, floors and the members under them, the mud-wall and brace survey, the
// building's weight, attic storage and the three free その他 rows.
#include "reports/pages/DrawGenchi3.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "reports/SurveyForm.h"
#include "reports/pages/DrawGenchi1.h"
#include "state/Document.h"

namespace {

// Drawn right after Small() selects the small font and before NumberBoxLabels; the first six are
// the notes at x 176 beside the ⇒ arrows, the last two the attic conditions that share rows with
// LABELS at x 96.
constexpr PlacedText SMALL_LABELS[] = {
    {176, 99.5, u"※筋かいありと診断"},
    {176, 103, u"※筋かい欄、以下"},
    {176, 106.5, u"記入要"},
    {176, 113, u"※筋かいなしと診断"},
    {176, 116.5, u"※筋かい欄、以下"},
    {176, 120, u"記入不要"},
    {136, 196.25, u"小屋裏物置等の下の居室天井高さ2.1ｍ以上"},
    {136, 201.75, u"窓等が小屋裏物置等の床面積の1/20以下"},
};

// Fixed labels as x and baseline y in mm; an option label at x 76 or further right gets its answer
// mark a few mm to its left, e.g. 有 at 76, 36.5 is marked at 68, 36.5.
constexpr PlacedText LABELS[] = {
    {18, 31, u"項　目"},
    {107, 31, u"調　査　状　況"},
    {18, 54, u"内　壁"},
    {18, 58, u"(浴室)"},
    {44, 36.5, u"浴室有無"},
    {76, 36.5, u"有"},
    {106, 36.5, u"無"},
    {46, 44.5, u"仕様①"},
    {46, 55.5, u"仕様②"},
    {64, 42, u"工法(下地)"},
    {64, 53, u"工法(下地)"},
    {68, 47.5, u"仕上げ"},
    {68, 58.5, u"仕上げ"},
    {46, 69, u"劣　化"},
    {76, 64.25, u"タイル壁　：目地の亀裂、タイルの割れがある"},
    {76, 68.75, u"タイル以外：水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある"},
    {76, 75, u"無"},
    {18, 83, u"床　面"},
    {18, 89, u"床　下"},
    {46, 80.5, u"一般室"},
    {76, 80.5, u"傾斜、過度の振動、床鳴りがある"},
    {166, 80.5, u"無"},
    {46, 86, u"廊　下"},
    {76, 86, u"傾斜、過度の振動、床鳴りがある"},
    {166, 86, u"無"},
    {41, 91.5, u"基礎床下部材"},
    {76, 91.5, u"基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある"},
    {166, 91.5, u"無"},
    {186, 91.5, u"目視不可"},
    {18, 134, u"筋かい"},
    {42, 105, u"土塗り壁と"},
    {44, 109.5, u"筋かいの"},
    {44, 114, u"調査状況"},
    {76, 97, u"土塗り壁なし"},
    {76, 102.5, u"土塗り壁あり・筋かいあり"},
    {76, 108, u"土塗り壁あり・筋かい目視調査不可・筋かい図面記載あり"},
    {76, 113.5, u"土塗り壁あり・筋かい目視調査不可・筋かい図面記載なし"},
    {76, 119, u"土塗り壁あり・筋かいなし(設置不良・厚み15㎜未満を含む)"},
    {41, 124.5, u"図面の有無※"},
    {76, 124.5, u"有"},
    {106, 124.5, u"無"},
    {126, 124.5, u"※筋かいの位置の記載のあるもの"},
    {44, 130, u"目視調査"},
    {76, 130, u"目視可能･筋かいあり"},
    {126, 130, u"目視可能･筋かいなし"},
    {186, 130, u"目視不可"},
    {41, 135.5, u"図面の信頼性"},
    {76, 135.5, u"有"},
    {106, 135.5, u"無"},
    {126, 135.5, u"不明（筋かい目視不可・筋かい以外の情報一致）"},
    {44, 141, u"設置状況"},
    {76, 141, u"全て良い"},
    {106, 141, u"一部不良"},
    {136, 141, u"全て不良"},
    {166, 141, u"不明"},
    {186, 141, u"目視不可"},
    {41, 157.5, u"計算への反映"},
    {76, 146.5, u"図面通り"},
    {106, 146.5, u"一部想定"},
    {136, 146.5, u"全て想定"},
    {64, 152, u"想定内容："},
    {14, 188, u"建築物の重さ"},
    {46, 174, u"区　分"},
    {76, 174, u"軽い"},
    {106, 174, u"重い"},
    {136, 174, u"非常に重い"},
    {42, 179.75, u"区分に影響"},
    {41, 184.25, u"を与えるもの"},
    {76, 179.5, u"有"},
    {76, 185, u"無"},
    {41, 196, u"小屋裏物置等"},
    {76, 190.5, u"有"},
    {96, 190.5, u"無"},
    {64, 199, u"有の場合※"},
    {18, 236, u"その他"},
    {96, 196, u"床面積1/2未満"},
    {96, 201.5, u"内法高さ1.4ｍ以下"},
};

// A row of bare marks: at each x the mark of the value that position stands for. An answer no position stands for
// (a group left unchecked) marks none.
struct MarkRow {
    // The baseline every mark of the row shares.
    double y;
    std::initializer_list<std::pair<double, int>> marks; // x, the value marked there
};

// Fills the overridden steps of SurveyForm; o_, the overview handed to the base, supplies the
// answers, and m_ supplies only the weight class.
class Sheet3 final : public SurveyForm {
public:
    // m_ keeps a reference into doc, so the Document must outlive the sheet; DrawGenchi3 builds it
    // as a temporary that lives only through Draw().
    Sheet3(Canvas& c, double scale, const Document& doc) : SurveyForm(c, scale, doc.overview), m_(doc.model) {}

private:
    // Major lines use the 0.5 mm pen, row dividers the 0.1 mm pen.
    void Frames() override {
        UsePen(0.5);
        Box(9, 30, 203, 272);

        NumberBoxFrame();
        Line(40, 30, 40, 272);
        Line(63, 35.5, 63, 272);
        Line(85, 41, 85, 63);
        Line(85, 195, 85, 206);
        // Each entry starts a rule that RulesTo runs to x 203: x 9 spans the full width and
        // separates the sections, while x 40 and 63 start past the label columns.
        constexpr RuleStart RULES[] = {{9, 35.5},   {40, 41},   {40, 52},    {40, 63},    {9, 79.5},
                                       {40, 85},    {40, 90.5}, {9, 96},     {40, 123.5}, {40, 129},
                                       {40, 134.5}, {40, 140},  {40, 145.5}, {9, 173},    {40, 178.5},
                                       {40, 189.5}, {63, 195},  {9, 206},    {40, 228},   {40, 250}};
        RulesTo(203, RULES);

        UsePen(0.1);
        for (double y : {46.5, 57.5, 74.0, 112.5, 151.0, 156.5, 162.0, 167.5, 184.0, 211.5, 217.0, 222.5, 233.5, 239.0,
                         244.5, 255.5, 261.0, 266.5})
            Line(63, y, 203, y);
        // These stop at x 175 so the notes column at x 176, beside the first brace rows, stays
        // open.
        for (double y : {101.5, 107.0, 118.0})
            Line(63, y, 175, y);
        // Splits only the attic conditions, right of the rule at x 85.
        Line(85, 200.5, 203, 200.5);
    }

    void FixedTexts() override {
        Title(u"現地調査表 Ｎo.3");
        UseFont(ReportFace::FONT_GOTHIC, 2.5, 1.25);
        Text(189, 274, u"2025.04Ver");
        Text(115, 192, u"※以下の４つに該当せず、かつ、３階建てとなる場合は誓約書の提出要");
        Small();
        Texts(SMALL_LABELS);
        NumberBoxLabels();
        Texts(LABELS);
        // One arrow for each of the five brace-survey rows, y 97 to 119, matching the options at x
        // 76.
        for (int k = 0; k < 5; ++k)
            Text(170, 97 + 5.5 * k, u"⇒");
    }

    // A mark drawn on its own, without the blank of a formatted one.
    void Bare(double x, double y, bool holds) { Text(x, y, CheckMark(holds)); }
    void Formatted(double x, double y, bool holds) { Text(x, y, Fmt(u"%2s", {CheckMark(holds)})); }
    // Example: the row {{68, 1}, {119, 0}, {179, 2}} with value 2 marks x 179 and leaves blanks at
    // 68 and 119.
    void Marks(const MarkRow& row, int value) {
        for (auto [x, marked] : row.marks)
            Bare(x, row.y, value == marked);
    }

    void Values() override {
        NumberBoxValues();
        Bathroom();
        Floors();
        Braces();
        WeightAndAttic();
        Others();
    }

    void Bathroom() {
        const int yokushitsu = o_.yokushitsu;
        // 1 marks 有 and 0 marks 無; any other value marks neither.
        Formatted(68, 36.5, yokushitsu == 1);
        Formatted(99, 36.5, yokushitsu == 0);
        // 178 is the x where the 不明 mark of the same line is drawn.
        TextInFrame(87, 42, TextView(o_.yokushitsuShitaji1), 178);
        TextInFrame(87, 47.5, TextView(o_.yokushitsuShiage1));
        // Any nonzero flag selects entry 1, so the index stays within the two entries.
        Text(178, 42, FUMEI_MARKS_SP[o_.yokushitsuFumei1 != 0 ? 1 : 0]);
        TextInFrame(87, 53, TextView(o_.yokushitsuShitaji2), 178);
        TextInFrame(87, 58.5, TextView(o_.yokushitsuShiage2));
        Text(178, 53, FUMEI_MARKS_SP[o_.yokushitsuFumei2 != 0 ? 1 : 0]);
        // Without a bathroom its deterioration is not asked: both marks stay empty.
        const bool has = yokushitsu != 0;
        // The 有 mark sits at 67.2, between the two label lines at 64.25 and 68.75.
        Formatted(68, 67.2, has && o_.yokushitsuRekka == 1);
        Formatted(68, 75, has && o_.yokushitsuRekka == 0);
    }

    void Floors() {
        Formatted(68, 80.5, o_.yukamenRekka == 1);
        // Here 無 takes any value but 1, so exactly one of the pair is always marked, unlike the
        // bathroom.
        Formatted(159, 80.5, o_.yukamenRekka != 1);
        Formatted(68, 86, o_.roukaRekka == 1);
        Formatted(159, 86, o_.roukaRekka != 1);
        const int dodai = o_.dodai;
        Formatted(68, 91.5, dodai == 1);
        Formatted(159, 91.5, dodai == 0);
        // Exactly one of the three marks is drawn: 1 for 有, 0 for 無, and any other value for 目視不可.
        Formatted(178, 91.5, dodai != 0 && dodai != 1); // 床下目視不可
    }

    void Braces() {
        // Option k sits at y 97 + 5.5k; for example, a value of 2 marks the row at y 108.
        for (int k = 0; k < 5; ++k)
            Bare(68, 97 + 5.5 * k, o_.tsuchiSujiChousa == k);
        Marks({124.5, {{68, 1}, {99, 0}}}, o_.sujikaiZumenUmu);
        Marks({130, {{68, 1}, {119, 0}, {179, 2}}}, o_.sujikaiMokushi);
        Marks({135.5, {{68, 1}, {99, 0}, {119, 2}}}, o_.sujikaiZumenShinrai);
        Marks({141, {{68, 0}, {99, 1}, {128, 2}, {159, 3}, {179, 4}}}, o_.sujikaiSecchi);
        Marks({146.5, {{68, 0}, {99, 1}, {128, 2}}}, o_.sujikaiKeisan);
        // Four assumption lines at y 152 to 168.5, all above the section rule at 173.
        for (int i = 0; i < 4; ++i)
            TextInFrame(84, 152 + 5.5 * i, TextView(o_.sujikaiSouteiLines[i]));
    }

    void WeightAndAttic() {
        // The weight class of the current state, whatever plan is on screen.
        Marks({174, {{68, 0}, {99, 1}, {128, 2}}}, m_.juuryouKubun[0]);
        // The first mark is 有 at y 179.5 and the second 無 at 185; a value outside 0 and 1 leaves
        // both empty.
        Bare(68, 179.5, o_.juuryouEikyou == 1);
        Bare(68, 185, o_.juuryouEikyou == 0);
        TextInFrame(
            85, 179.5,
            FullWidthBlanks(Fmt(u"(影響を与えるものとその場所：%-15ls)", {TextView(o_.juuryouEikyouNaiyou)}), 15, 29));
        Bare(68, 190.5, o_.koyaura == 1);
        Bare(88, 190.5, o_.koyaura == 0);
        // The four attic flags form a 2×2 grid: 0 and 1 on the upper row, 2 and 3 on the lower.
        // Only a value of 1 draws a mark.
        Bare(88, 196, o_.koyauraJouken[0] == 1);
        Bare(128, 196, o_.koyauraJouken[1] == 1);
        Bare(88, 201.5, o_.koyauraJouken[2] == 1);
        Bare(128, 201.5, o_.koyauraJouken[3] == 1);
    }

    // The lines of the その他 rows as their memos wrap them: a heading line of 13 half-width cells or a text line of
    // 80 would cross the rule at x 63 or the frame at x 203 in cells of 1.75 mm, and is narrowed to end before it.
    void Others() {
        for (int row = 0; row < SONOTA_ROWS; ++row)
            for (int i = 0; i < 4; ++i) {
                const double y = 207 + 22 * row + 5.5 * i;
                // Headings are kept left of the rule at x 63 and bodies inside the frame at x 203.
                TextWithin(41, 62.5, y, TextView(o_.sonotaMidashiLines[row][i]));
                TextWithin(65, 202.5, y, TextView(o_.sonotaHonbunLines[row][i]));
            }
    }

    const Model& m_;
};

} // namespace

// The plan is ignored: the sheet is the same for every plan, and the weight class always comes
// from index 0.
int DrawGenchi3(const Document& doc, int, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_GENCHI3, scale, page);
    Canvas& c = w.Begin();
    // The sheet is drawn between Begin and End, onto the canvas that Begin returns.
    Sheet3(c, scale, doc).Draw();
    w.End(false);
    return 0;
}
