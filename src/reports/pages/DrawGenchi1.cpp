// Site-survey sheet No.1: the building and its owner, the construction and confirmation dates, the survey itself
// and the site's ground and terrain.
#include "reports/pages/DrawGenchi1.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "reports/SurveyDate.h"
#include "reports/SurveyForm.h"
#include "state/Document.h"

namespace {

// Index 1, the filled 不明 mark, is chosen only when kakuninFumei is 1; any other value, unset
// included, prints the empty box.
constexpr std::u16string_view FUMEI_MARKS[2] = {u"□不明", u"■不明"};
// Indexed by kensaZumi: 0 prints a full-width blank, 1 有, 2 不明 and 3 無; a value outside 0 to 3
// prints nothing (see DateRow).
constexpr std::u16string_view KENSA_TEXTS[4] = {u"　", u"有", u"不明", u"無"};

// Indexed by shindanKubun: 0 and 1 use the 持家区分 wording, 2 and 3 the 住宅 wording; an even index
// checks the owned box, an odd one the rented box.
constexpr std::u16string_view SHINDAN_KUBUN_LINES[4] = {
    u"■ 持家区分　　　　 □ 貸家･空家等区分", u"□ 持家区分　　　　 ■ 貸家･空家等区分",
    u"■ 住宅（持家）　　　 □ 住宅（貸家・空家）", u"□ 住宅（持家）　　　 ■ 住宅（貸家・空家）"};
// For a shindanKubun outside 0 to 3 nothing is checked: the index kubun >= 2 gives the 住宅 wording
// for 4 or more and the 区分 wording for a negative value.
constexpr std::u16string_view SHINDAN_KUBUN_UNSET[2] = {u"□ 持家区分　　　　 □ 貸家･空家等区分",
                                                        u"□ 住宅（持家）　　　 □ 住宅（貸家・空家）"};

// 住宅外用途 by its bits: 1 店舗, 2 事務所, 4 他.
constexpr std::u16string_view YOUTO_LINES[8] = {
    u"■　無　　　　有（　□　店舗　□　事務所　□　他(", u"□　無　　　　有（　■　店舗　□　事務所　□　他(",
    u"□　無　　　　有（　□　店舗　■　事務所　□　他(", u"□　無　　　　有（　■　店舗　■　事務所　□　他(",
    u"□　無　　　　有（　□　店舗　□　事務所　■　他(", u"□　無　　　　有（　■　店舗　□　事務所　■　他(",
    u"□　無　　　　有（　□　店舗　■　事務所　■　他(", u"□　無　　　　有（　■　店舗　■　事務所　■　他("};
// Used for a youto outside 0 to 7; like every YOUTO_LINES entry it ends open after 他(, and
// YoutoLine closes the brackets.
constexpr std::u16string_view YOUTO_UNSET = u"□　無　　　　有（　□　店舗　□　事務所　□　他(";

// Indexes 0 to 2 check 平屋, ２階 or ３階以上; index 3 checks none and is used for any other storey count.
constexpr std::u16string_view KAISUU_LINES[4] = {
    u"■　平屋　　　□　２階　　　　□　３階以上(構造上の３階を含む)(対象外)",
    u"□　平屋　　　■　２階　　　　□　３階以上(構造上の３階を含む)(対象外)",
    u"□　平屋　　　□　２階　　　　■　３階以上(構造上の３階を含む)(対象外)",
    u"□　平屋　　　□　２階　　　　□　３階以上(構造上の３階を含む)(対象外)"};

// The rows of the construction-date table: 新築, then 増築等① to ④.
constexpr double DATE_ROW_Y[ZOUCHIKU_ROWS] = {88.5, 105.75, 117.25, 128.75, 140.25};
// Each 建築確認 line lies 5.75 mm below its date line (88.5 + 5.75 = 94.25); FixedTexts puts the 建築確認
// and 検査済証 captions on these same y.
constexpr double KAKUNIN_ROW_Y[ZOUCHIKU_ROWS] = {94.25, 111.5, 123, 134.5, 146};

// Fixed captions as x, y and text in mm, drawn in one pass by Texts in FixedTexts with the label
// font in force there.
constexpr PlacedText LABELS[] = {
    {30, 31, u"所在地"},
    {30, 36.75, u"申込者"},
    {30, 42.5, u"連絡先"},
    {28, 48.25, u"診断区分"},
    {26, 54, u"建築物形態"},
    {24, 59.75, u"住宅部分戸数"},
    {86, 59.75, u"※多世帯住宅は1戸"},
    {26, 65.5, u"住宅外用途"},
    {30, 71.25, u"階　数"},
    {26, 78, u"現在の面積"},
    {30, 91, u"新　築"},
    {32, 100, u"増築"},
    {28, 109, u"増築等①"},
    {28, 120.5, u"増築等②"},
    {28, 132, u"増築等③"},
    {28, 143.5, u"増築等④"},
    {22, 153, u"診断対象の確認"},
    {19.5, 163.25, u"建築確認以外の図面"},
    {24, 169, u"金融公庫融資"},
    {18, 181, u"項　目"},
    {107, 181, u"調　査　状　況"},
    {13, 186.5, u"現地調査方法"},
    {11, 192, u"診断日"},
    {13, 197.5, u"図面照合調査"},
    {18, 203, u"調査箇所"},
    {13, 233, u"目視調査状況"},
    {45, 216.5, u"床　下"},
    {43, 225, u"１階天井裏"},
    {44, 230, u"(小屋裏)"},
    {43, 236, u"２階天井裏"},
    {44, 241, u"(小屋裏)"},
    {50, 246.5, u"壁"},
    {16, 269, u"敷地状況"},
    {14, 274, u"(地盤･地形)"},
    {45, 263, u"地　盤"},
    {66, 264, u"悪い"},
    {66, 268, u"場合"},
    {76, 263.5, u"状況"},
    {76, 269, u"対策"},
    {45, 277, u"地　形"},
    {44, 285.5, u"(対 策)"},
};

// Fills SurveyForm's three hooks, the ruling, the fixed captions and the values, reading answers
// from the overview o_ and the storeys and areas from the model m_.
class Sheet1 final : public SurveyForm {
public:
    // Only a reference to doc.model is kept, so the Document must outlive the sheet; DrawGenchi1
    // uses the sheet only within one statement.
    Sheet1(Canvas& c, double scale, const Document& doc) : SurveyForm(c, scale, doc.overview), m_(doc.model) {}

private:
    // The 0.5 mm pen draws the outer boxes and section rules, the 0.1 mm pen the divisions inside
    // an item; the upper box covers the building, the lower one the survey and the site.
    void Frames() override {
        UsePen(0.5);
        Box(9, 30, 203, 173.75);
        Box(9, 180, 203, 290);
        Line(19, 30, 19, 173.75);

        NumberBoxFrame();
        Line(51, 30, 51, 173.75);
        // These short verticals split off the top right of the 所在地 row: 145 to 175 for the note on
        // several buildings, 175 to 203 for the building name written at x 188.
        Line(145, 30, 145, 35.75);
        Line(175, 30, 175, 35.75);
        for (double y : {35.75, 41.5, 47.25})
            Line(19, y, 203, y);
        Line(9, 53, 203, 53);
        // The 76.0 to 87.5 row holds two area lines (y 77 and 82.75), split by the thin rule at
        // 81.75.
        for (double y : {58.75, 64.5, 70.25, 76.0, 87.5, 99.0, 104.75, 116.25, 127.75, 139.25, 150.75})
            Line(19, y, 203, y);
        // This rule starts at x 51, leaving the 診断対象の確認 caption cell whole across its two lines at
        // 151.75 and 157.5.
        Line(51, 156.5, 203, 156.5);
        Line(19, 162.25, 203, 162.25);
        Line(19, 168, 203, 168);
        for (double y : {185.5, 191.0, 196.5, 202.0, 213.0})
            Line(9, y, 203, y);
        for (double y : {224, 235, 246})
            Line(40, y, 203, y);
        Line(9, 257, 203, 257);
        Line(63, 262.5, 203, 262.5);
        Line(75, 268, 203, 268);
        Line(40, 273.5, 203, 273.5);
        Line(63, 284.5, 203, 284.5);
        Line(40, 180, 40, 290);
        Line(63, 213, 63, 290);
        Line(75, 262.5, 75, 273.5);
        Line(85, 262.5, 85, 273.5);

        UsePen(0.1);
        // Each rule parts a date line from its 建築確認 line, e.g. 93.25 between 新築's date at 88.5 and
        // its confirmation at 94.25.
        for (double y : {81.75, 93.25, 110.5, 122.0, 133.5, 145.0})
            Line(51, y, 203, y);
        // Short verticals 5.75 mm tall in each 建築確認 line: at x 75 before the number, at 175 before
        // the 検査済証 caption and at 195 before its answer written at 196.
        for (double y : {93.25, 110.5, 122.0, 133.5, 145.0})
            for (double x : {75, 175, 195})
                Line(x, y, x, y + 5.75);
        // Splits 調査箇所 into its two lines, the fully surveyed line at 203 and the partly surveyed
        // line at 208.5.
        Line(40, 207.5, 203, 207.5);
        // Each rule parts a visual-survey mark line from the line below it, where the place or
        // reason is written.
        for (double y : {218.5, 229.5, 240.5, 251.5, 279.0})
            Line(63, y, 203, y);
    }

    // Each UseFont or Vertical stays in force for the texts after it until the next one, so moving
    // a Text call between them changes its size.
    void FixedTexts() override {
        Title(u"現地調査表 Ｎo.1");
        UseFont(ReportFace::FONT_GOTHIC, 2.5, 1.25);
        Text(146, 31.25, u"構造上複数棟ある場合");
        Text(22, 192.5, u"(現地調査日)");
        Text(13.5, 207, u"※調査不可は診断");
        Text(11.5, 210, u"対象外となる場合あり");
        Text(44, 251, u"(コンセント");
        Text(44, 254, u"ボックス等)");
        UseFont(ReportFace::FONT_GOTHIC, 2.0, 1.0);
        Text(22, 157.5, u"※補助金対象は別途確認要");
        UseFont(ReportFace::FONT_GOTHIC, 3.0, 1.5);
        for (double y : {219.75, 230.75, 241.75, 252.75})
            Text(64, y, u"目視箇所又は目視不可理由(");
        for (double y : {219.5, 230.5, 241.5, 252.5})
            Text(196, y, u")");
        Vertical(3.5, 1.75);
        Text(18, 33, u"対象建築物");
        Text(14, 35, u"対象者");
        Text(16, 103, u"建築物概要");
        NumberBoxLabels();
        Texts(LABELS);
        // Both captions are repeated on each of the five 建築確認 lines.
        for (double y : KAKUNIN_ROW_Y) {
            Text(54, y, u"建築確認");
            Text(178, y, u"検査済証");
        }
    }

    void Values() override {
        NumberBoxValues();
        // 所在地 keeps clear of the note on buildings that are several in structure, beside it.
        TextInFrame(54, 31, TextView(o_.shozaichi));
        TextInFrame(54, 36.75, TextView(o_.shinseisha));
        TextInFrame(54, 42.5, TextView(o_.shinseishaTel));
        // Only fukusuu equal to 1 writes the building name with " 棟" in the 175 to 203 cell;
        // otherwise that cell stays empty.
        if (o_.fukusuu == 1)
            TextInFrame(188, 31, std::u16string(TextView(o_.toumei)) + u" 棟");
        const int kubun = o_.shindanKubun;
        // For example, kubun 3 checks 貸家・空家 in the 住宅 wording, 5 prints the unchecked 住宅 line and
        // -1 the unchecked 区分 line.
        Text(54, 48.25, kubun >= 0 && kubun < 4 ? SHINDAN_KUBUN_LINES[kubun] : SHINDAN_KUBUN_UNSET[kubun >= 2]);

        // The storeys and areas are those of the current state whatever plan is on screen.
        Text(54, 77, Fmt(u"１階　%7.2f ㎡　    建築面積　%7.2f ㎡", {m_.yukaMenseki1[0], m_.kenchikuMenseki[0]}));
        Text(54, 82.75, Fmt(u"２階　%7.2f ㎡　    延床面積　%7.2f ㎡", {m_.yukaMenseki2[0], m_.nobeMenseki[0]}));
        // tatemonoKeitai 1 is 長屋 and 2 is 共同住宅; any other value, 0 or unset, checks 一戸建て, so
        // exactly one box is always checked.
        const int keitai = o_.tatemonoKeitai;
        Text(54, 54,
             Fmt(u"%s 一戸建ての住宅　%2s 長屋　　%2s 共同住宅",
                 {CheckMark(keitai != 1 && keitai != 2), CheckMark(keitai == 1), CheckMark(keitai == 2)}));
        // The count is formatted to three places with %3i and that text padded again to three
        // before 戸.
        Text(65, 59.75, Fmt(u"%3s 戸", {Fmt(u"%3i", {o_.kosu})}));
        TextInFrame(54, 65.5, YoutoLine());
        const int kaisuu = m_.kaisuu[0];
        // Any storey count outside 0 to 2 prints the line with no box checked.
        Text(54, 71.25, KAISUU_LINES[kaisuu >= 0 && kaisuu < 3 ? kaisuu : 3]);

        for (int r = 0; r < ZOUCHIKU_ROWS; ++r)
            DateRow(r);
        // Only 1 counts as 有; any other value, unset included, checks 無.
        Text(54, 100, Fmt(u"%2s 有       %2s 無", {CheckMark(o_.zouchiku == 1), CheckMark(o_.zouchiku != 1)}));
        Text(54, 151.75,
             Fmt(u"%2s 対象(平成12年以降の増築面積が現況の1/2以内）　　%2s 対象外(1/2を超える)",
                 {CheckMark(o_.zouchikuMenseki[0] == 0), CheckMark(o_.zouchikuMenseki[0] != 0)}));
        const int kongou = o_.kongouKouzouTaishou[0];
        Text(54, 157.5,
             Fmt(u"%2s 対象(混構造でない)　%2s 対象(木造在来軸組構法でない部分有)  %2s 対象外(混構造)",
                 {CheckMark(kongou == 0), CheckMark(kongou == 1), CheckMark(kongou != 0 && kongou != 1)}));
        // Bit 0 of zumenKouko answers 建築確認以外の図面 at y 163.25 and bit 1 answers 金融公庫融資 at 169; for
        // example 2 checks 無 in the first row and 有 in the second.
        for (int bit = 0; bit < 2; ++bit) {
            const bool has = (o_.zumenKouko >> bit) & 1;
            Text(54, bit == 0 ? 163.25 : 169, Fmt(u"%2s 有  %2s 無(不明)", {CheckMark(has), CheckMark(!has)}));
        }

        Survey();
        Site();
    }

    // youto 0 checks 無; youto 4 to 7, where bit 4 (他) is set, adds youtoMei left-aligned in 16
    // places, otherwise blanks stand in its place, and "))" closes both open brackets.
    std::u16string YoutoLine() const {
        const int youto = o_.youto;
        std::u16string line(youto >= 0 && youto < 8 ? YOUTO_LINES[youto] : YOUTO_UNSET);
        if (youto >= 4 && youto < 8)
            line += Fmt(u" %-16ls))", {TextView(o_.youtoMei)});
        else
            line += u"                  ))";
        return line;
    }

    // kenkichikuNendai 1 prints the era and year as 年代 with no month; otherwise the year and month
    // are printed, and FullWidthBlanks keeps the padding blanks in full width.
    void DateRow(int r) {
        const std::u16string_view era = NengouText(o_.kenchikuNengou[r]);
        const std::u16string_view nen = TextView(o_.kenchikuNen[r]);
        const std::u16string date = o_.kenchikuNendai[r] == 1
                                        ? Fmt(u"%2ls%4ls年代", {era, nen})
                                        : Fmt(u"%2ls%4ls年%3ls月", {era, nen, TextView(o_.kenchikuTsuki[r])});
        Text(54, DATE_ROW_Y[r], FullWidthBlanks(date));

        // The blank before 第 stays half-width, so that a number fills its field to the same width: it is put after
        // the date, so that a year or month typed longer than its field keeps every character. A number typed with
        // its own 第 or 号 gets none added.
        const std::u16string kakunin =
            FullWidthBlanks(Fmt(u"%2ls%4ls年%3ls月", {NengouText(o_.kakuninNengou[r]), TextView(o_.kakuninNen[r]),
                                                      TextView(o_.kakuninTsuki[r])})) +
            u" " + FullWidthBlanks(Fmt(u"第%11ls号", {BareNumber(TextView(o_.kakuninBangou[r]))}));
        // The number's row ends where the 不明 mark begins.
        TextInFrame(76, KAKUNIN_ROW_Y[r], kakunin, 161);
        // The 不明 mark starts at x 161, the right edge given to the number's frame above.
        Text(161, KAKUNIN_ROW_Y[r], Fmt(u"%4ls", {FUMEI_MARKS[o_.kakuninFumei[r] == 1 ? 1 : 0]}));
        // The answer uses the 3.0 mm font; Label() afterwards puts back the label font for the
        // next row and for the rest of Values.
        UseFont(ReportFace::FONT_GOTHIC, 3.0, 1.5);
        const int kensa = o_.kensaZumi[r];
        Text(196, KAKUNIN_ROW_Y[r] + 0.25, kensa >= 0 && kensa < 4 ? KENSA_TEXTS[kensa] : u"");
        Label();
    }

    void Survey() {
        TextInFrame(42, 186.5, TextView(o_.chousaHouhou));
        // ReadSurveyYear splits chousaNen into era and year; the same fields feed the survey date
        // on the check sheet.
        const SurveyYear year = ReadSurveyYear(TextView(o_.chousaNen));
        Text(42, 192,
             Fmt(u"%4s%4s年 %4s月 %4s日",
                 {NengouText(year.era), year.year, TextView(o_.chousaTsuki), TextView(o_.chousaHi)}));
        // Bits 1, 2 and 4 of zumenShougou are read separately, so several boxes or none may be
        // checked.
        const int shougou = o_.zumenShougou;
        Text(44, 197.5,
             Fmt(u"%2s 建築確認図面　　  %2s 建築確認以外の図面　　　%2s 無",
                 {CheckMark(shougou & 1), CheckMark(shougou & 2), CheckMark(shougou & 4)}));
        // When chousaKasho is 0 the place stays blank; otherwise chousaFukaBasho follows the
        // caption, clipped at x 196.
        if (o_.chousaKasho == 0) {
            Text(44, 203, u"■ 全部屋･全戸調査済み");
            Text(44, 208.5, u"□ 一部調査不可　　（調査不可場所：");
        } else {
            Text(44, 203, u"□ 全部屋･全戸調査済み");
            TextInFrame(44, 208.5, u"■ 一部調査不可　　（調査不可場所：" + std::u16string(TextView(o_.chousaFukaBasho)),
                        196);
        }
        // The bracket closing the unsurveyable place is drawn in both cases.
        Text(196, 208.5, u")");

        // Only 0 counts as visible; any other value, unset included, checks 目視不可.
        Text(67, 214, Mokushi(o_.yukashitaMokushi == 0));
        Text(67, 225, Mokushi(o_.tenjou1Mokushi == 0));
        // A one-storey house has no second ceiling: neither answer is checked.
        const int tenjou2 = o_.tenjou2Mokushi;
        Text(67, 236, tenjou2 == 0 || tenjou2 == 1 ? Mokushi(tenjou2 == 0) : u"□ 目視可　　□ 目視不可");
        Text(67, 247,
             o_.kabeMokushi == 0 ? u"■ 目視可(天井裏･小屋裏から目視した場合を含む)　　□ 目視不可"
                                 : u"□ 目視可(天井裏･小屋裏から目視した場合を含む)　　■ 目視不可");
        UseFont(ReportFace::FONT_GOTHIC, 3.0, 1.5);
        // Each reason ends before its closing bracket.
        const std::u16string_view riyuu[] = {TextView(o_.yukashitaRiyuu), TextView(o_.tenjou1Riyuu),
                                             TextView(o_.tenjou2Riyuu), TextView(o_.kabeRiyuu)};
        // Reasons sit 11 mm apart (219.75, 230.75, 241.75, 252.75), on the lines of the fixed
        // 目視箇所又は目視不可理由( captions, and start at x 103, after the caption.
        for (int i = 0; i < 4; ++i)
            TextInFrame(103, 219.75 + 11 * i, riyuu[i], 196);
        Label();
    }

    static std::u16string_view Mokushi(bool visible) {
        return visible ? u"■ 目視可　　□ 目視不可" : u"□ 目視可　　■ 目視不可";
    }

    void Site() {
        // Only 0, 1 and 2 check 良い, 普通 or 悪い; any other value leaves all three empty.
        const int jiban = o_.jiban;
        Text(67, 258,
             Fmt(u"%2s 良い      %2s 普通        %2s 悪い(著しく軟弱(必要耐力×1.5))",
                 {CheckMark(jiban == 0), CheckMark(jiban == 1), CheckMark(jiban == 2)}));
        TextInFrame(87, 263.5, TextView(o_.jibanJoukyou));
        // Each of the three measures is answered separately, and only the value 1 checks it.
        Text(87, 269,
             Fmt(u"%2s 表層の地盤改良　%2s 杭基礎　　%2s 特別な対策なし･不明",
                 {CheckMark(o_.jibanTaisaku[0] == 1), CheckMark(o_.jibanTaisaku[1] == 1),
                  CheckMark(o_.jibanTaisaku[2] == 1)}));
        TextInFrame(67, 274.5,
                    FullWidthBlanks(
                        Fmt(u"%2s がけ地･急斜面(状況:%-24ls)", {CheckMark(o_.chikei == 1), TextView(o_.chikeiJoukyou)}),
                        14, 37));
        // The opposite test to がけ地 above, so exactly one of the two terrain lines is checked.
        Text(67, 280, Fmt(u"%2s 平坦･普通", {CheckMark(o_.chikei != 1)}));
        // Here any nonzero value checks the measure, unlike the ground measures, which need
        // exactly 1.
        Text(67, 285.5,
             Fmt(u"%2s コンクリート擁壁　%2s 石積み　　%2s 他の擁壁等･特別な対策を行っていない",
                 {CheckMark(o_.chikeiTaisaku[0] != 0), CheckMark(o_.chikeiTaisaku[1] != 0),
                  CheckMark(o_.chikeiTaisaku[2] != 0)}));
    }

    const Model& m_;
};

} // namespace

// The plan and the preview sheet asked for are ignored and the result is always 0; drawing happens
// between the writer's Begin and End.
int DrawGenchi1(const Document& doc, int, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_GENCHI1, scale, page);
    Canvas& c = w.Begin();
    Sheet1(c, scale, doc).Draw();
    w.End(false);
    return 0;
}
