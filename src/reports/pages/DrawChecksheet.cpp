// The report check sheet: the survey date and case boxes, the fixed checklist with the documents each item is
// confirmed against, the diagnostician's data and memo. Its check columns and the office memo are left for the pen.
#include "reports/pages/DrawChecksheet.h"

#include <algorithm>

#include "platform/Text.h"
#include "reports/FormSheet.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "reports/SurveyDate.h"
#include "state/Document.h"

namespace {

// The half-width cell of the memo lines, mm.
constexpr double MEMO_CELL_MM = 1.7;

struct ChecklistRow {
    std::u16string_view no;
    double y;
    std::u16string_view item;
    std::u16string_view genchi, keisan, houkoku;
    std::u16string_view content;
};

// Rows 1 to 23 print on one line; rows 24 to 26 have two-line cells, drawn apart.
constexpr ChecklistRow CHECKLIST[] = {
    {u"１", 72, u"住　所・氏　名", u"○", u"○", u"○", u"診断申込書と各書類の整合"},
    {u"２", 77, u"居住区分", u"○", u"△", u"○", u"診断申込書と各書類の整合"},
    {u"３", 82, u"現地調査表の各項目", u"◎", u"－", u"－", u"全調査項目への記入確認"},
    {u"４", 87, u"建物用途", u"◎", u"○", u"－", u"診断対象建物であることの確認"},
    {u"５", 92, u"構　法", u"－", u"◎", u"－", u"方法１、在来軸組構法のみ"},
    {u"６", 97, u"築年数", u"－", u"◎", u"－", u"築10年以上のみ"},
    {u"７", 102, u"地域係数Ｚ", u"－", u"◎", u"－", u"1.0のみ"},
    {u"８", 107, u"積雪地域区分", u"－", u"◎", u"－", u"一般、無し、１ｍ未満のみ"},
    {u"９", 112, u"地盤種別", u"◎", u"○", u"○", u"よい 普通 悪い の判断"},
    {u"10", 117, u"軟弱地盤割増", u"◎", u"○", u"－", u"通常(1.0)が多い 軟弱(1.5)は根拠確認"},
    {u"11", 122, u"建物重量", u"◎", u"○", u"－", u"屋根、壁から重量区分の判断、整合"},
    {u"12", 127, u"形状割増係数", u"－", u"◎", u"－", u"プランより短辺長さの判断"},
    {u"13", 132, u"混構造割増", u"－", u"◎", u"－", u"木造1.0 のみ 混構造は無"},
    {u"14", 137, u"基礎形式", u"◎", u"○", u"○", u"Ⅱ、Ⅲが多い Ⅰは根拠確認"},
    {u"15", 142, u"柱頭・柱脚接合部", u"◎", u"○", u"－", u"Ⅲ、Ⅳが多い Ⅰ、Ⅱは根拠確認"},
    {u"16", 147, u"木製筋カイ接合部", u"◎", u"○", u"－", u"無が多い 有は根拠確認"},
    {u"17", 152, u"床仕様", u"◎", u"○", u"－", u"合板、火打ち＋荒床、火打ち無"},
    {u"18", 157, u"吹抜け", u"◎", u"○", u"－", u"4m以上の吹抜けの有無"},
    {u"19", 162, u"劣化度低減係数", u"◎", u"○", u"－", u"整合性確認（存在点数、劣化点数）"},
    {u"20", 167, u"床面積（1階、2階）", u"(◎)", u"(○)", u"－", u"基準法の面積 ≒ 診断面積"},
    {u"21", 172, u"外壁 強さ倍率(KN/m)", u"(◎)", u"(○)", u"－", u"材種と壁強さ倍率（主要部の整合）"},
    {u"22", 177, u"内壁 強さ倍率(KN/m)", u"(◎)", u"(○)", u"－", u"材種と壁強さ倍率（主要部の整合）"},
    {u"23", 182, u"計算書 部屋名", u"－", u"◎", u"－", u"計画書のプランに全ての部屋名を記入"},
    {u"24", 188, u"報告書 上部構造評点", u"－", u"◎", u"○", u""},
    {u"25", 196, u"", u"○", u"△", u"◎", u""},
    {u"26", 204, u"", u"－", u"△", u"◎", u""},
};

// A two-line cell of rows 24 to 26, in the small font.
struct SmallLine {
    double x, y;
    std::u16string_view text;
};
constexpr SmallLine TWO_LINE_CELLS[] = {
    {89, 187, u"各数値の整合"},
    {89, 190.5, u"（強さ、配置、劣化度、保有耐力等）"},
    {29, 195, u"報告書 所見"},
    {29, 198.5, u"（地盤、地形、基礎）"},
    {89, 194.5, u"第1面各所見、第2面注意事項の記入、"},
    {89, 198, u"整合性・内容確認"},
    {29, 203, u"報告書 所見"},
    {29, 206, u"（上記以外）"},
    {89, 202.5, u"第1面各所見の記入、第2面各数値との"},
    {89, 206, u"整合性・内容確認"},
};

// The survey date's line "%4ls%2ls年%2ls月%2ls日" at x 50: the era padded to four characters, then before each of 年,
// 月 and 日 a blank of two full-width characters, in which the year, month and day are written ("%2s") at these x.
constexpr double DATE_LINE_X = 50;
constexpr double DATE_VALUE_X[3] = {60.5, 71.25, 82};

class Sheet : FormSheet {
public:
    Sheet(Canvas& c, double scale, const Overview& o) : FormSheet(c, scale), o_(o) {}

    void Draw() {
        Frame();
        Labels();
        Checklist();
        Values();
    }

private:
    bool Surveyor() const { return o_.shindanKubun >= 2; }

    void Frame() {
        UsePen(0.4);
        Box(20, 15, 99, 51);
        Box(113, 15, 191, 51);
        Box(14, 55, 200, 210);
        Box(14, 212, 200, 289);
        for (double x : {64, 151, 175})
            Line(x, 55, x, 210);
        Line(113, 212, 113, 289);
        for (double y : {71, 121, 141, 161, 181})
            Line(14, y, 200, y);

        UsePen(0.2);
        Line(45, 15, 45, 51);
        Line(63, 27, 63, 39);
        Line(79, 27, 79, 39);
        for (double y : {21, 27, 33, 39, 45})
            Line(20, y, 99, y);
        Line(151, 15, 151, 51);
        for (double y : {21, 27, 33, 39, 45})
            Line(113, y, 191, y);
        for (double x : {21, 28})
            Line(x, 71, x, 210);
        for (double x : {72, 80})
            Line(x, 61, x, 210);
        for (double x : {88, 159, 167})
            Line(x, 55, x, 210);
        Line(64, 61, 151, 61);
        for (double y :
             {76, 81, 86, 91, 96, 101, 106, 111, 116, 126, 131, 136, 146, 151, 156, 166, 171, 176, 186, 194, 202})
            Line(21, y, 200, y);
        Line(175, 217, 175, 289);
        Line(14, 217, 200, 217);

        c_.SetPen(Pen{BLACK, 1, PenStyle::Dot});
        Line(183, 71, 183, 210);
        c_.SetPen(Pen{BLACK, 1, PenStyle::Solid});
    }

    void Labels() {
        UseFont(ReportFace::FONT_GOTHIC, 5.0, 2.5, 800);
        Text(78, 8, u"報告書チェックシート");
        Label();
        Text(161, 9, Surveyor() ? u"木造建築物耐震診断" : u"木造住宅耐震診断");

        Text(25, 16.5, u"診  断  日");
        Text(25, 22.5, u"提  出  日");
        Text(65, 28.5, u"再提出日");
        Text(65, 34.5, u"再提出日");
        for (double x : {53.5, 88.5})
            for (double y : {28.5, 34.5})
                Text(x, y, u"／");
        Text(25, 40.5, u"報  告  日");
        Text(25, 46.5, u"訂 正 回数");
        if (Surveyor())
            Text(122, 16.5, u"安全相談番号");
        else
            Text(126, 16.5, u"診断番号");
        Text(126, 22.5, u"診断件名");
        Text(124, 28.5, Surveyor() ? u"調査員番号" : u"診断士番号");
        Text(124, 34.5, Surveyor() ? u"調査員氏名" : u"診断士氏名");
        Text(124, 40.5, u"連絡先 TEL");
        Text(115, 46.5, u"連絡先 (Mail又はFAX)");
        Text(28, 61, u"チェック項目");
        Text(109, 56, u"チェック内容");
        Text(184, 61, u"備考");
        Text(95, 62, u"○：整合確認　◎：内容確認");
        Text(95, 67, u"△：省略可　　－：確認不要");
        for (double x : {152, 160, 168})
            Text(x, 66.5, u"ﾁｪｯｸ");
        UseFont(ReportFace::FONT_GOTHIC, 3.5, 1.5, 400);
        Text(65, 56, u"チェック対象物");
        Text(21, 28.5, u"１回目訂正連絡日");
        Text(21, 34.5, u"２回目訂正連絡日");

        Vertical(2.5, 1.25);
        Text(67.5, 64, u"現地");
        Text(70.5, 62, u"調査表");
        Text(19.5, 121.5, u"Ｂ　建物仕様１");
        Text(19.5, 141.5, u"Ｃ　建物仕様２");
        Vertical(3.0, 1.5);
        Text(78, 61.5, u"計算書");
        Text(86, 61.5, u"報告書");
        Vertical(3.5, 1.75);
        Text(157, 56, u"提出者");
        Text(165, 56, u"事務局");
        Text(173, 56, u"最　終");
        Text(19.5, 74, u"Ａ　基本項目・立地条件");
        Text(19.5, 163, u"Ｄ　評価");
        Text(19.5, 183, u"Ｅ　診断結果");
    }

    void Checklist() {
        Label();
        for (const ChecklistRow& r : CHECKLIST) {
            Text(23, r.y, r.no);
            Text(29, r.y, r.item);
            // The 床面積 and 強さ倍率 rows put their marks in brackets, a place to the left.
            const bool bracketed = r.genchi.front() == u'(';
            Text(bracketed ? 65 : 66.25, r.y, r.genchi);
            Text(bracketed ? 73 : 74.25, r.y, r.keisan);
            Text(82.25, r.y, r.houkoku);
            Text(89, r.y, r.content);
        }
        Small();
        for (const SmallLine& l : TWO_LINE_CELLS)
            Text(l.x, l.y, l.text);
        Label();
        Text(55.25, 213, Surveyor() ? u"調査員メモ" : u"診断士メモ");
        Text(149.25, 213, u"事務局メモ");
        Small();
        Text(21, 51.5, u"＊日付欄は「診断日」のみご記入ください。");
        Text(114, 51.5, u"＊報告書確認時にTEL連絡が取れない場合、FAX送信します。");
    }

    void Values() {
        Label(600);
        const SurveyYear date = ReadSurveyYear(TextView(o_.chousaNen));
        const std::u16string_view blank = u"　　";
        Text(DATE_LINE_X, 16.5, Fmt(u"%4ls%2ls年%2ls月%2ls日", {NengouText(date.era), blank, blank, blank}));
        DateField(0, date.year);
        DateField(1, TextView(o_.chousaTsuki));
        DateField(2, TextView(o_.chousaHi));
        for (double y : {22.5, 40.5})
            Text(50, y, Fmt(u"%4s%2s年%2s月%2s日", {u"令和", blank, blank, blank}));

        TextInFrame(155, 16.5, TextView(o_.shindanBangou));
        TextInFrame(155, 22.5, CaseName(o_));
        TextInFrame(155, 28.5, Surveyor() ? TextView(o_.chousainNo) : TextView(o_.shindanshiNo));
        TextInFrame(155, 34.5, TextView(o_.shindanshiMei));
        TextInFrame(155, 40.5, TextView(o_.shindanshiTel));
        const std::u16string_view fax = TextView(o_.shindanshiFax);
        if (fax.size() > 15) {
            Font narrowed = c_.font();
            narrowed.height = MMToDevice(3.5, scale_);
            narrowed.width = MMToDevice(ContactWidthMM(static_cast<int>(fax.size())), scale_);
            c_.SetFont(narrowed);
        }
        TextInFrame(155, 46.5, fax);

        // The memo wraps at 57 half-width cells; in cells of 1.7 mm the longest line ends before the divider of
        // the office's memo at x 113, which the label font's 1.75 mm would cross.
        UseFont(ReportFace::FONT_GOTHIC, 3.5, MEMO_CELL_MM);
        for (int i = 0; i < 14; ++i)
            Text(15, 218 + 5 * i, TextView(o_.shindanshiMemoLines[i]));
    }

    // Survey date value k in its blank. One that would run into 年, 月 or 日 from its place (full-width digits, a
    // year written in full) starts where the blank starts, in cells narrowed to the blank where it is wider still.
    // The blank lies where the date line's cells put it, as the device truncates their width.
    void DateField(int k, std::u16string_view value) {
        const int cell = c_.font().width;
        const int blankLeft = ShiftedMMToDevice(DATE_LINE_X, scale_) + (6 + 6 * k) * cell;
        const int blankRight = blankLeft + 4 * cell;
        const std::u16string text = Fmt(u"%2s", {value});
        const int x = ShiftedMMToDevice(DATE_VALUE_X[k], scale_);
        if (x + VisibleTextWidth(c_.font(), text) <= blankRight)
            Text(DATE_VALUE_X[k], 16.5, text);
        else
            DrawTextWithin(c_, blankLeft, blankRight, ShiftedMMToDevice(16.5, scale_), value);
    }

    const Overview& o_;
};

} // namespace

double ContactWidthMM(int length) {
    // A long address is squeezed to fit its cell, but never to nothing: past about 80 characters the plain rule
    // gives a width that truncates to no device unit (which means the face's default width) or lies below zero.
    return length > 15 ? std::max(1.75 - 0.021 * length, 0.5) : 1.75;
}

std::u16string CaseName(const Overview& o) {
    std::u16string name = Fmt(u"%s 様", {TextView(o.shinseisha)});
    if (o.fukusuu == 1) {
        name += u' ';
        name += TextView(o.toumei);
        name += u"棟";
    }
    return name;
}

int DrawChecksheet(const Document& doc, int, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_CHECKSHEET, scale, page);
    Canvas& c = w.Begin();
    Sheet(c, scale, doc.overview).Draw();
    w.End(false);
    return 0;
}
