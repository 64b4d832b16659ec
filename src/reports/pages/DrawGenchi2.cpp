// Site-survey sheet No.2: foundation, joint hardware, floors, roof, gutters, exterior walls, the exposed frame,
// balconies and the interior walls of ordinary rooms.
#include "reports/pages/DrawGenchi2.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "reports/SurveyForm.h"
#include "reports/pages/DrawGenchi1.h"
#include "state/Document.h"

namespace {

// 無 for ashigatame 0, 有 for any other value, and the blank of index 2 when the foundation is not
// 玉石.
constexpr std::u16string_view UMU_TEXTS[3] = {u"無", u"有", u"　"};

constexpr PlacedText LABELS[] = {
    {18, 31, u"項　目"},
    {107, 31, u"調　査　状　況"},
    {18, 47, u"基　礎"},
    {46, 45, u"形　式"},
    {46, 58.5, u"亀　裂"},
    {18, 75, u"金　物"},
    {44, 65, u"柱頭柱脚"},
    {46, 70, u"接合部"},
    {47, 74, u"(種類)"},
    {42, 80.5, u"横架材と柱"},
    {42, 86, u"筋かい端部"},
    {18, 92, u"床仕様"},
    {11, 96.5, u"(1階･2階 天井面)"},
    {48, 91.5, u"仕様"},
    {18, 110, u"屋　根"},
    {44, 105, u"葺き材※"},
    {66, 102.5, u"１階"},
    {66, 108, u"２階"},
    {46, 116, u"劣　化"},
    {22, 133, u"樋"},
    {46, 125, u"軒　樋"},
    {46, 129.5, u"呼び樋"},
    {46, 138, u"竪　樋"},
    {18, 160, u"外　壁"},
    {46, 149, u"仕様①"},
    {46, 160, u"仕様②"},
    {64, 146.5, u"工法(下地)"},
    {64, 157.5, u"工法(下地)"},
    {68, 152, u"仕上げ"},
    {68, 163, u"仕上げ"},
    {46, 171, u"劣　化"},
    {14, 182, u"露出した躯体"},
    {46, 179.5, u"有　無"},
    {46, 185, u"劣　化"},
    {15, 202, u"バルコニー･"},
    {17, 205, u"外廊下等"},
    {43, 196, u"有無･形態"},
    {18, 252, u"内　壁"},
    {17, 256, u"(一般室)"},
    {46, 281, u"劣　化"},
};

// Draws the second survey sheet from the overview alone, filling the same three SurveyForm hooks
// as sheet No.1.
class Sheet2 final : public SurveyForm {
public:
    Sheet2(Canvas& c, double scale, const Overview& o) : SurveyForm(c, scale, o) {}

private:
    void Frames() override {
        UsePen(0.5);
        Box(9, 30, 203, 288.5);

        NumberBoxFrame();
        Line(40, 30, 40, 288.5);
        Line(63, 35.5, 63, 288.5);
        Line(75, 101.5, 75, 112.5);
        Line(165, 101.5, 165, 112.5);
        // These short verticals at x 85 part the narrow caption or mark column starting at 63 from
        // the text that starts at x 86 or 87.
        for (auto [y1, y2] : {std::pair{118.0, 123.5}, {145.5, 167.5}, {173.0, 178.5}, {222.5, 277.5}, {283.0, 288.5}})
            Line(85, y1, 85, y2);
        // RulesTo draws each rule from its start to x 203; a start at 9 opens a new section, 40 a
        // new item in a section and 63 a new line in an item.
        constexpr RuleStart RULES[] = {{9, 35.5},   {40, 57.5},  {9, 63},     {63, 68.5},  {40, 79.5},  {40, 85},
                                       {9, 90.5},   {40, 96},    {9, 101.5},  {40, 112.5}, {9, 123.5},  {40, 134.5},
                                       {9, 145.5},  {40, 156.5}, {40, 167.5}, {9, 178.5},  {40, 184},   {9, 189.5},
                                       {40, 206},   {40, 211.5}, {40, 217},   {9, 222.5},  {40, 233.5}, {40, 244.5},
                                       {40, 255.5}, {40, 266.5}, {40, 277.5}};
        RulesTo(203, RULES);
        // The 1階 and 2階 roof finishes are split only up to x 165, so the note on 土葺き, from 168,
        // keeps one cell.
        Line(63, 107, 165, 107);
        for (double y : {118.0, 173.0, 283.0})
            Line(63, y, 85, y);

        UsePen(0.1);
        for (double y :
             {41.0, 46.5, 52.0, 74.0, 129.0, 140.0, 151.0, 162.0, 195.0, 200.5, 228.0, 239.0, 250.0, 261.0, 272.0})
            Line(63, y, 203, y);
    }

    void FixedTexts() override {
        Title(u"現地調査表 Ｎo.2");
        UseFont(ReportFace::FONT_GOTHIC, 2.5, 1.1);
        Text(41, 97.5, u"一辺4ｍ以上の吹抜け");
        UseFont(ReportFace::FONT_GOTHIC, 3.0, 1.5);
        Text(42, 207.25, u"手すり壁の劣化");
        Text(42, 212.75, u"外壁との接合部");
        Text(43, 218.25, u"床排水の劣化");
        Text(168, 102.75, u"※土葺きの場合は、『葺");
        Text(168, 107.25, u"き材名＋土葺き』と記入");
        NumberBoxLabels();
        Texts(LABELS);
        // The five interior-wall captions lie 11 mm apart from 223.5, the same rows InteriorWalls
        // writes into.
        constexpr std::u16string_view NAIHEKI_NAMES[NAIHEKI_ROWS] = {u"仕様①", u"仕様②", u"仕様③", u"仕様④", u"仕様⑤"};
        for (int k = 0; k < NAIHEKI_ROWS; ++k) {
            Text(46, 226 + 11 * k, NAIHEKI_NAMES[k]);
            Text(64, 223.5 + 11 * k, u"工法(下地)");
            Text(68, 229 + 11 * k, u"仕上げ");
        }
    }

    void Values() override {
        NumberBoxValues();
        Foundation();
        Joints();
        RoofAndGutters();
        Walls();
        Balconies();
        InteriorWalls();
    }

    // kisoKeishiki 0 to 3 checks one of the four lines; for example 2 checks 玉石基礎 and writes 無 or
    // 有 from ashigatame, and any other kind leaves that answer blank.
    void Foundation() {
        const int kiso = o_.kisoKeishiki;
        TextInFrame(
            67, 36.5,
            FullWidthBlanks(
                Fmt(u"%2s 鉄筋コンクリート　判断根拠(%-20ls)", {CheckMark(kiso == 0), TextView(o_.rcKonkyo)}), 17, 36));
        TextInFrame(67, 42, Fmt(u"%2s 無筋コンクリート", {CheckMark(kiso == 1)}));
        const std::u16string_view ashigatame = kiso == 2 ? UMU_TEXTS[o_.ashigatame == 0 ? 0 : 1] : UMU_TEXTS[2];
        TextInFrame(67, 47.5, Fmt(u"%2s 玉石基礎 　足固めかつ底盤に緊結( %2s )", {CheckMark(kiso == 2), ashigatame}));
        TextInFrame(67, 53,
                    FullWidthBlanks(Fmt(u"%2s その他 (%-20ls)", {CheckMark(kiso == 3), TextView(o_.kisoMemo)}), 8, 27));
        // Only kiretsu 1 checks 有 and shows hibiKasho; any other value checks 無.
        TextInFrame(
            67, 58.5,
            FullWidthBlanks(Fmt(u"%2s 有(場所：%-15ls)%2s 無 又は軽微なひび割れ",
                                {CheckMark(o_.kiretsu == 1), TextView(o_.hibiKasho), CheckMark(o_.kiretsu != 1)}),
                            8, 22));
    }

    // A line of three answers 有, 無 and 目視不可 stored as 1, 0 and 2.
    std::u16string Visible3(std::u16string_view format, int v) const {
        // Any value other than 0, 1 or 2 leaves all three boxes empty.
        return Fmt(format, {CheckMark(v == 1), CheckMark(v == 0), CheckMark(v == 2)});
    }

    void Joints() {
        TextInFrame(67, 64, Visible3(u"%2s 有　　　%2s 無(かすがい含む)　　  %2s 目視不可", o_.kanamonoChuutou));
        // Entries 0 and 1 check Ⅰ and Ⅱ when 1; for the packed entry 2, the value 3 checks both
        // Ⅲ、Ⅳ and 不明, 2 only Ⅲ、Ⅳ and 1 only 不明.
        const int* shurui = o_.setsugouShurui;
        TextInFrame(67, 69.5,
                    Fmt(u"%2s 　Ⅰ 　(ホールダウン金物等)　　　 %2s 　Ⅱ (ＶＰ金物等)",
                        {CheckMark(shurui[0] == 1), CheckMark(shurui[1] == 1)}));
        // The third entry keeps two answers: 2 for Ⅲ、Ⅳ and 1 for 不明.
        TextInFrame(67, 75,
                    Fmt(u"%2s Ⅲ、Ⅳ (かすがい、短ほぞ、無)　　 %2s 不明",
                        {CheckMark(shurui[2] / 2 == 1), CheckMark(shurui[2] % 2 == 1)}));
        // One format serves both the 横架材 row and the 筋かい row, so their boxes line up.
        constexpr std::u16string_view frame = u"%2s 有　　　　　 %2s 無・不良　　 　　%2s 目視不可";
        TextInFrame(67, 80.5, Visible3(frame, o_.kanamonoOukazai));
        TextInFrame(67, 86, Visible3(frame, o_.kanamonoSujikai));
        // yukaZai 0 to 2 checks a floor type; any other value checks 目視不可, so exactly one box is
        // checked.
        const int yuka = o_.yukaZai;
        TextInFrame(67, 91.5,
                    Fmt(u"%2s Ⅰ 構造用合板　%2s Ⅱ 火打ち＋荒板　%2s Ⅲ 火打ちなし　%2s 目視不可",
                        {CheckMark(yuka == 0), CheckMark(yuka == 1), CheckMark(yuka == 2),
                         CheckMark(yuka != 0 && yuka != 1 && yuka != 2)}));
        // Only 1 and 0 check 有 or 無; any other value leaves both empty.
        TextInFrame(67, 97,
                    Fmt(u"%2s 有　　　　　 %2s 無", {CheckMark(o_.fukinuke == 1), CheckMark(o_.fukinuke == 0)}));
    }

    // The 有 and 無 lines of a deterioration with its place and state.
    void Deterioration(double y, int rekka, std::u16string_view basho, std::u16string_view joukyou) {
        // Both marks are clipped at x 86, where the place and state text begins.
        TextInFrame(67, y, Fmt(u"%2s 有", {CheckMark(rekka == 1)}), 86);
        TextInFrame(67, y + 5.5, Fmt(u"%2s 無", {CheckMark(rekka != 1)}), 86);
        // The place and the state share one cell, a line each.
        TextInFrame(86, y, FullWidthBlanks(Fmt(u"(場所:%-20ls)", {basho})), {.bottom = y + 4.5});
        // The place's frame ends at y + 4.5, where the state's frame begins, so each line is kept
        // to its own half of the cell.
        TextInFrame(86, y + 5.5, FullWidthBlanks(Fmt(u"(状況:%-20ls)", {joukyou})), {.top = y + 4.5});
    }

    void RoofAndGutters() {
        TextInFrame(77, 102.5, TextView(o_.yaneShiage1));
        TextInFrame(77, 108, TextView(o_.yaneShiage2));
        Deterioration(113.5, o_.yaneRekka, TextView(o_.yaneRekkaBasho), TextView(o_.yaneRekkaJoukyou));
        // 軒樋 at 124.5 is answered from toiRekka and 竪樋 at 135.5 from tatedoiRekka; only 1 checks
        // the damage line, any other value checks 無.
        for (auto [y, rekka] : {std::pair{124.5, o_.toiRekka}, {135.5, o_.tatedoiRekka}}) {
            TextInFrame(67, y, Fmt(u"%2s 変退色、さび、割れ、ずれ、欠落がある", {CheckMark(rekka == 1)}));
            TextInFrame(67, y + 5.5, Fmt(u"%2s 無", {CheckMark(rekka != 1)}));
        }
    }

    // 工法（下地） and 仕上げ of a wall, with its 不明 mark.
    void WallFinish(double y, std::u16string_view shitaji, std::u16string_view shiage, int fumei) {
        // The 下地 text is clipped at x 178, where the 不明 mark begins; any nonzero fumei fills that
        // mark.
        TextInFrame(87, y, shitaji, 178);
        TextInFrame(87, y + 5.5, shiage);
        TextInFrame(178, y, FUMEI_MARKS_SP[fumei != 0 ? 1 : 0]);
    }

    void Walls() {
        WallFinish(146.5, TextView(o_.gaihekiShitaji1), TextView(o_.gaihekiShiage1), o_.gaihekiFumei1);
        WallFinish(157.5, TextView(o_.gaihekiShitaji2), TextView(o_.gaihekiShiage2), o_.gaihekiFumei2);
        Deterioration(168.5, o_.gaihekiRekka, TextView(o_.gaihekiRekkaBasho), TextView(o_.gaihekiRekkaJoukyou));
        // roshutsu 0 is none, 1 exposed without damage and 2 exposed with damage: 2 checks あり and
        // the damage line, 1 checks あり and 無, and other values check nothing.
        const int roshutsu = o_.roshutsu;
        TextInFrame(67, 179.5, Fmt(u"%2s 露出した躯体あり", {CheckMark(roshutsu == 1 || roshutsu == 2)}), 158);
        TextInFrame(158, 179.5, Fmt(u"%2s 露出した躯体なし", {CheckMark(roshutsu == 0)}));
        TextInFrame(67, 185, Fmt(u"%2s 水浸み痕、こけ、腐朽、蟻道、蟻害がある", {CheckMark(roshutsu == 2)}), 158);
        TextInFrame(158, 185, Fmt(u"%2s 無", {CheckMark(roshutsu == 1)}));
    }

    void Balconies() {
        // barukoni 1 checks the balcony, 2 the corridor and 0 none; any other value, such as 3,
        // checks both balcony and corridor.
        const int b = o_.barukoni;
        TextInFrame(67, 190.5, Fmt(u"%2s バルコニーあり", {CheckMark(b != 0 && b != 2)}), 110);
        TextInFrame(110, 190.5, FullWidthBlanks(Fmt(u"(形態:%-20ls)", {TextView(o_.barukoniKeitai)})));
        TextInFrame(67, 196, Fmt(u"%2s 外廊下等あり", {CheckMark(b != 0 && b != 1)}), 110);
        TextInFrame(110, 196, FullWidthBlanks(Fmt(u"(形態:%-20ls)", {TextView(o_.sotoroukaKeitai)})));
        TextInFrame(67, 201.5, Fmt(u"%2s バルコニー･外廊下等なし", {CheckMark(b == 0)}));
        // Without a balcony or a corridor its deterioration is not asked: both marks stay empty.
        const bool has = b != 0;
        const int rekka = o_.barukoniRekka;
        // With no balcony or corridor, has is false and both the found and the 無 box stay empty.
        auto pair = [&](double y, std::u16string_view what, bool found) {
            TextInFrame(67, y, Fmt(u"%2s " + std::u16string(what), {CheckMark(has && found)}), 158);
            TextInFrame(158, y, Fmt(u"%2s 無", {CheckMark(has && !found)}));
        };
        // Bit 1 of barukoniRekka answers the railing wall; the joint line needs rekka / 2 == 1,
        // that is 2 or 3, so 3 checks both lines and 4 or more checks neither.
        pair(207, u"こけ、割れ、ずれ、シール切れ等がある", rekka & 1);
        pair(212.5, u"亀裂、隙間、緩み、シール切れがある", rekka / 2 == 1);
        pair(218, u"壁面を伝わって流れている、排水の仕組みが無い", o_.barukoniHaisui == 1);
    }

    // Five interior-wall specs 11 mm apart from 223.5, on the rows of the FixedTexts captions.
    void InteriorWalls() {
        for (int k = 0; k < NAIHEKI_ROWS; ++k) {
            const NaihekiRec& n = o_.naiheki[k];
            WallFinish(223.5 + 11 * k, TextView(n.shitaji), TextView(n.shiage), n.fumei);
        }
        TextInFrame(67, 278.5, Fmt(u"%2s 有", {CheckMark(o_.naihekiRekka == 1)}), 86);
        // The place stops at y 283, above the fixed state line at 284.
        TextInFrame(86, 278.5, FullWidthBlanks(Fmt(u"(場所:%-20ls)", {TextView(o_.naihekiRekkaBasho)})),
                    {.bottom = 283});
        TextInFrame(86, 284, u"(状況:水浸み痕、はがれ、亀裂、カビがある )");
        TextInFrame(67, 284, Fmt(u"%2s 無", {CheckMark(o_.naihekiRekka != 1)}), 86);
    }
};

} // namespace

int DrawGenchi2(const Document& doc, int, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_GENCHI2, scale, page);
    Canvas& c = w.Begin();
    Sheet2(c, scale, doc.overview).Draw();
    w.End(false);
    return 0;
}
