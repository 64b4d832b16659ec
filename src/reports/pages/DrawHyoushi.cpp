// The calculation cover: the frame, the title block and the blocks 基本項目, 立地条件, 建物仕様 and 評価; the
// results block below them is DrawHyoushiResults.
#include "reports/pages/DrawHyoushi.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/EngineMath.h"
#include "engine/RequiredStrengthTable.h"
#include "overview/gaiyou2.h"
#include "platform/Text.h"
#include "reports/FormSheet.h"
#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/ReportScores.h"
#include "reports/SheetWriter.h"
#include "reports/SurveyDate.h"
#include "reports/pages/DrawHyoushiResults.h"
#include "state/Document.h"
#include "state/KabeKeisan.h"

namespace {

// The frame: rectangles and lines, mm.
struct Segment {
    // Coordinates in mm: a box takes the two points as opposite corners, a line as its two ends.
    double x1, y1, x2, y2;
};
// Drawn with the 0.4 pen and a clear brush: the title band, then one box per block, each starting
// just below its heading in HEADINGS.
constexpr Segment THICK_BOXES[] = {
    {17, 8, 196, 26},    {22, 33, 196, 57},   {22, 65, 196, 77},   {22, 85, 196, 109},
    {22, 116, 196, 200}, {22, 207, 196, 276}, {22, 283, 196, 289},
};
// The 0.4 rules that split blocks into rows and separate the left and right label/value halves at
// x 102 and 132.
constexpr Segment THICK_LINES[] = {
    {22, 39, 196, 39},   {22, 51, 196, 51},   {22, 122, 196, 122},  {22, 158, 196, 158},
    {22, 182, 196, 182}, {22, 225, 196, 225}, {102, 33, 102, 39},   {102, 51, 102, 57},
    {102, 65, 102, 77},  {102, 85, 102, 109}, {132, 122, 132, 158},
};
// Drawn after the thick rules with the 0.1 pen; they divide the blocks into the cells that the
// texts below are placed in.
constexpr Segment THIN_LINES[] = {
    // horizontals across the frame
    {22, 45, 196, 45},
    {22, 71, 196, 71},
    {22, 91, 196, 91},
    {22, 97, 196, 97},
    {22, 103, 196, 103},
    {22, 164, 196, 164},
    {22, 188, 196, 188},
    {22, 194, 196, 194},
    {22, 242, 196, 242},
    {22, 259, 196, 259},
    // horizontals right of the storey column
    {34, 128, 196, 128},
    {34, 134, 196, 134},
    {34, 140, 196, 140},
    {34, 146, 196, 146},
    {34, 152, 196, 152},
    {34, 233.5, 196, 233.5},
    {34, 250.5, 196, 250.5},
    {34, 267.5, 196, 267.5},
    {102, 170, 154, 170},
    // verticals
    {34, 122, 34, 158},
    {34, 164, 34, 200},
    {34, 207, 34, 276},
    {43, 207, 43, 276},
    {51, 33, 51, 57},
    {51, 65, 51, 77},
    {51, 85, 51, 109},
    {51, 158, 51, 200},
    {67, 116, 67, 158},
    {67, 207, 67, 276},
    {84, 51, 84, 57},
    {84, 164, 84, 200},
    {102, 45, 102, 51},
    {102, 122, 102, 158},
    {102, 164, 102, 200},
    {102, 207, 102, 276},
    {120, 170, 120, 200},
    {120, 207, 120, 276},
    {132, 33, 132, 39},
    {132, 45, 132, 57},
    {132, 65, 132, 77},
    {132, 85, 132, 109},
    {137, 170, 137, 200},
    {137, 207, 137, 276},
    {154, 164, 154, 200},
    {154, 207, 154, 276},
    {154, 283, 154, 289},
    {162, 128, 162, 158},
    {166, 225, 166, 276},
    {166, 283, 166, 289},
};

// Set in the 4 mm bold gothic that TitleBlock selects, each just above or inside the box it names.
constexpr PlacedText HEADINGS[] = {
    {23, 28, u"基本項目"}, {23, 60, u"立地条件"},  {23, 80, u"建物仕様"},
    {23, 111, u"評価"},    {23, 202, u"診断結果"}, {27, 284, u"総合評点"},
};

// Drawn by Draw after a Label() call resets the font left by TitleBlock. This includes fixed
// values such as the method 在来軸組構法 and the rounding condition 行わない.
constexpr PlacedText LABELS[] = {
    {130, 21, u"一般社団法人　ノルテ協会"},
    {25, 34, u"建物名"},
    {25, 40, u"建物所在地"},
    {25, 46, u"竣工年月"},
    {25, 52, u"診断法・対象"},
    {105, 34, u"構法"},
    {105, 46, u"建物用途"},
    {105, 52, u"診断士名"},
    {135, 34, u"在来軸組構法（方法１）"},
    {25, 66, u"地域係数　Ｚ"},
    {25, 72, u"地盤種別"},
    {105, 66, u"積雪深さ"},
    {105, 72, u"軟弱地盤割増"},
    {25, 86, u"建物重量"},
    {25, 92, u"混構造割増"},
    {25, 98, u"柱頭柱脚接合部"},
    {25, 104, u"床仕様"},
    {105, 86, u"形状割増係数"},
    {105, 92, u"基礎形式"},
    {105, 98, u"木製筋かい"},
    {105, 104, u"吹抜け"},
    {25, 117, u"劣化度低減係数"},
    {27, 134, u"床"},
    {27, 138, u"面"},
    {27, 142, u"積"},
    {74, 123, u"基準法上の面積"},
    {107, 123, u"診断上の面積"},
    {155, 123, u"計算条件"},
    {37, 129, u"建築面積"},
    {37, 147, u"１階床面積"},
    {37, 153, u"延べ床面積"},
    {135, 129, u"筋かいの方向"},
    {135, 135, u"斜め壁の評価"},
    {135, 141, u"柱引抜計算"},
    {135, 147, u"耐力無し時"},
    {135, 153, u"途中計算の丸め"},
    {165, 153, u"行わない"},
    {25, 159, u"必要耐力"},
    {27, 171, u"階"},
    {122, 165, u"割増係数"},
    {86, 171, u"地域係数"},
    {104, 171, u"軟弱地盤"},
    {125, 171, u"形状"},
    {140, 171, u"混構造"},
    {160, 171, u"必要耐力"},
    {163, 177, u"(kＮ)"},
};

// The heads of the required-strength table by method: the weight methods' and the area methods'. 層せん断力 starts
// far enough left to end before the rule at x 84.
constexpr PlacedText WEIGHT_HEAD[] = {
    {35, 171, u"支持重量"}, {39, 177, u"(kＮ)"},        {54, 165, u"振動"},     {52, 171, u"特性係数"},
    {56, 177, u"(Ｒt)"},    {65.5, 165, u"層せん断力"}, {68, 171, u"分布係数"}, {72, 177, u"(Ａi)"},
};
// Used for every hitsuyouHou other than 1, so codes 0, 2, 3 and out-of-range codes all get the
// area heads.
constexpr PlacedText AREA_HEAD[] = {
    {37, 165, u"算定用"},         {37, 171, u"床面積"},   {37, 177, u"Ａ(㎡)"},
    {54, 165, u"床面積あたりの"}, {52, 171, u"必要耐力"}, {52, 177, u"(kＮ／㎡)"},
};
// Only under the area methods: the snow column sits at x 69, where the weight method prints Ai.
constexpr PlacedText SNOW_HEAD[] = {{70, 171, u"積雪用"}, {68, 177, u"(kＮ／㎡)"}};
// Printed whenever the snow depth is non-zero, whatever the method, over the second
// required-strength value in the last cell.
constexpr PlacedText SNOW_QR_HEAD[] = {{180, 171, u"(積雪用)"}, {183, 177, u"(kＮ)"}};

// Indexed by o_.youto through CoverText, so an out-of-range code leaves its slot empty.
constexpr std::u16string_view YOUTO_TEXTS[8] = {
    u"専用住宅",         u"店舗併用住宅",           u"事務所併用住宅",           u"店舗・事務所併用住宅",
    u"その他の併用住宅", u"店舗・その他の併用住宅", u"事務所・その他の併用住宅", u"店舗・事務所・その他の併用住宅",
};
// FORM_PREFIXES and FORM_CLOSINGS share the index tatemonoKeitai, so a bracket opened by the
// prefix is closed by the closing. For example, form 1 with youto 0 gives 長屋（専用住宅）.
constexpr std::u16string_view FORM_PREFIXES[3] = {u"一戸建て", u"長屋（", u"共同住宅（"};
constexpr std::u16string_view FORM_CLOSINGS[3] = {u"", u"）", u"）"};
constexpr std::u16string_view JIBAN_TEXTS[3] = {u"良い", u"普通", u"悪い"};
constexpr std::u16string_view JUURYOU_TEXTS[3] = {u"軽い建物", u"重い建物", u"非常に重い建物"};
constexpr std::u16string_view KISO_TEXTS[3] = {u"基礎Ⅰ", u"基礎Ⅱ", u"基礎Ⅲ"};
constexpr std::u16string_view KOBETSU_TEXTS[2] = {u"", u"（個別入力）"};
// Indexed by the 0..2 value that Shiyou derives from yukaZai.
constexpr std::u16string_view YUKA_TEXTS[3] = {u"Ⅰ 合板", u"Ⅱ 火打ち＋荒板", u"Ⅲ 火打ち無"};
// Shiyou indexes this with yuka + 1, capped at 2: an open void prints the next floor class down.
// Class Ⅰ gives →(床仕様Ⅱ), and Ⅱ or Ⅲ gives →(床仕様Ⅲ).
constexpr std::u16string_view RAISED_YUKA_TEXTS[3] = {u"→(床仕様Ⅰ)", u"→(床仕様Ⅱ)", u"→(床仕様Ⅲ)"};
// Indexed by shindanHou; code 0 and out-of-range codes print no title.
constexpr std::u16string_view TITLES[4] = {u"", u"「精密診断法１」による診断", u"「一般診断法」による診断",
                                           u"「一般診断法」に準ずる検証"};
// Indexed directly by the plan p_: 0 is the current state, 1 and 2 the retrofit plans.
constexpr std::u16string_view PLAN_NAMES[3] = {u"　現況", u"改修案１", u"改修案２"};
// Indexed by hitsuyouHou: 1 is the weight table method that Required fills with W, Rt and Ai; 2
// and 3 are the area methods.
constexpr std::u16string_view HITSUYOU_TEXTS[4] = {
    u"", u"簡易重量表を用いる方法", u"各階の床面積を考慮した必要耐力の算出法", u"略算による必要耐力表を用いる方法"};
constexpr std::u16string_view SETSUGOU_TEXTS[4] = {u" Ⅰ ", u" Ⅱ ", u" Ⅲ ", u" Ⅳ "};
// Rekka fills the %3i slots with existing, deterioration, deterioration and existing points, so
// the bracket reads (1.0 - rekka/sonzai). For example, 6 and 40 give (1.0 - 6/40 ＝). The factor
// printed after it comes from CoverDK, not from these counts.
constexpr std::u16string_view COUNTS_LINE = u"存在点数:%3i　劣化点数:%3i　(1.0 - %3i/%3i ＝)　劣化度低減係数＝%6.3f";

// The mixed structure's and the soft ground's factor as the required strength applied it; a code outside their
// tables gave none and prints nothing.
double KongouFactor(int code) {
    return TableFactor(KONGOU_KEISU, code);
}
double NanjakuFactor(int code) {
    return TableFactor(NANJAKU_KEISU, code);
}
// A zero or negative factor, which is what the factor helpers give for a code outside their table,
// yields an empty string and so a blank cell.
std::u16string FactorText(std::u16string_view format, double factor) {
    return factor > 0 ? Fmt(format, {factor}) : std::u16string();
}

// Draws the cover's blocks through FormSheet's mm-based helpers on the one canvas. It reads the
// overview, model and strength results of the document for plan p_, over floors 0..top_.
class Cover : public FormSheet {
public:
    // top_ is fixed once, so every block and the walls scan cover the same storeys.
    Cover(Canvas& c, double scale, const Document& doc, int plan)
        : FormSheet(c, scale), doc_(doc), o_(doc.overview), m_(doc.model), s_(doc.strength), p_(plan),
          top_(ReportTopFloor(doc, p_)) {}

    // The frame is drawn first so all texts land over the rules. Label() comes before LABELS
    // because TitleBlock leaves the headings' font set. The results block is drawn last, on the
    // same canvas, with its own font choices.
    void Draw() {
        Frame();
        TitleBlock();
        Label();
        Texts(LABELS);
        Kihon();
        Ricchi();
        Shiyou();
        Rekka();
        Areas();
        Required();
        DrawHyoushiResults(c_, scale_, doc_, p_);
    }

private:
    // The brush is cleared so the boxes outline without filling over each other.
    void Frame() {
        c_.SetBrushStyle(BrushStyle::Clear);
        UsePen(0.4);
        for (const Segment& b : THICK_BOXES)
            Box(b.x1, b.y1, b.x2, b.y2);
        for (const Segment& l : THICK_LINES)
            Line(l.x1, l.y1, l.x2, l.y2);
        UsePen(0.1);
        for (const Segment& l : THIN_LINES)
            Line(l.x1, l.y1, l.x2, l.y2);
    }

    // Under shindanHou 3 the basis line names the verification method, and under every other code
    // the diagnosis manual. The title is then set at 6 mm bold and the headings at 4 mm bold.
    void TitleBlock() {
        Label();
        Text(47, 9,
             o_.shindanHou == 3 ? u"新耐震基準の木造住宅の耐震性能検証法（財団法人　日本建築防災協会）に基づく"
                                : u"木造住宅の耐震診断と補強方法〈財団法人　日本建築防災協会〉に基づく");
        UseFont(ReportFace::FONT_GOTHIC, 6, 3, 800);
        Text(72, 14, CoverText(TITLES, o_.shindanHou));
        UseFont(ReportFace::FONT_GOTHIC, 4, 2, 800);
        Texts(HEADINGS);
    }

    // 基本項目.
    void Kihon() {
        // teiHyouji 1 appends 邸 after the applicant's name; any other value prints the name alone.
        TextInFrame(54, 34, Fmt(o_.teiHyouji == 1 ? u"%s 邸" : u"%s", {TextView(o_.shinseisha)}));
        TextInFrame(54, 40, TextView(o_.shozaichi));
        // youtoJiyuu 0 builds the use from the form and use codes; any other value prints the free
        // text instead.
        if (o_.youtoJiyuu == 0)
            TextInFrame(135, 46,
                        Fmt(u"%s%s%s", {CoverText(FORM_PREFIXES, o_.tatemonoKeitai), CoverText(YOUTO_TEXTS, o_.youto),
                                        CoverText(FORM_CLOSINGS, o_.tatemonoKeitai)}));
        else
            TextInFrame(135, 46, TextView(o_.youtoJiyuuText));
        // Only the first entry of each construction-date array is used. kenchikuNendai 0 prints
        // year and month, and any other value prints the year as a decade (年代).
        const std::u16string_view era = CoverText(NENGOU_TEXTS, o_.kenchikuNengou[0]);
        if (o_.kenchikuNendai[0] == 0)
            TextInFrame(54, 46,
                        Fmt(u"%4s%4s年%4s月", {era, TextView(o_.kenchikuNen[0]), TextView(o_.kenchikuTsuki[0])}));
        else
            TextInFrame(54, 46, Fmt(u"%4s%4s年代", {era, TextView(o_.kenchikuNen[0])}));
        TextInFrame(135, 52, TextView(o_.shindanshiMei));
        // Only code 1 prints the precise method; 2, 3 and all others print the general method.
        Text(54, 52, o_.shindanHou == 1 ? u"精密診断法1" : u"一般診断法");
        Text(87, 52, PLAN_NAMES[p_]);
    }

    // 立地条件.
    void Ricchi() {
        Text(54, 66, Fmt(u"%7.2f", {o_.z}));
        // The depth is printed divided by 0.26: a stored 0.52 prints 2.0 ｍ. Zero prints the fixed
        // "none" text.
        Text(135, 66, o_.snowDepth == 0 ? std::u16string(u"無し(１ｍ未満)") : Fmt(u"%6.1f ｍ", {o_.snowDepth / 0.26}));
        Text(54, 72, CoverText(JIBAN_TEXTS, o_.jiban));
        // Code 1 prints the fixed factor 1.50 and code 0 prints 1.0; any other code leaves the
        // cell blank.
        if (o_.jibanNanjaku == 1)
            Text(135, 72, Fmt(u"軟弱地盤(係数＝%7.2f)", {1.5}));
        else if (o_.jibanNanjaku == 0)
            Text(135, 72, u"無し(係数＝1.0)");
    }

    // The joint classes and the brace hardware met in the walls of the plan's storeys.
    void Walls(std::u16string& joints, std::u16string& braces) const {
        // One flag per joint class 0..3, so each class prints once and in class order, however
        // many walls carry it.
        bool setsugou[4] = {};
        bool nailed = false, hardware = false;
        for (int f = 0; f <= top_; ++f) {
            // A stored count outside 0..MAX_KABE is held to that range before the walls are
            // indexed.
            const int count = std::clamp(m_.kabeCount[p_][f], 0, MAX_KABE);
            for (int i = 0; i < count; ++i) {
                // The class is read from the KABE_CASE_BOTH result of each wall; values outside
                // 0..3 are ignored.
                const int s = s_.kabeKeisan[p_][f][i][KABE_CASE_BOTH].setsugou;
                if (s >= 0 && s < 4)
                    setsugou[s] = true;
                const KabeRec& w = m_.kabe[p_][f][i];
                if (w.suji >= 3) { // a wooden brace: the steel bar and 不明 have no end hardware to tell
                    nailed = nailed || w.tanbu == 0;
                    hardware = hardware || w.tanbu != 0;
                }
            }
        }
        for (int s = 0; s < 4; ++s)
            if (setsugou[s])
                joints += SETSUGOU_TEXTS[s];
        if (nailed)
            braces += u"金物 無し　";
        if (hardware)
            braces += u"金物 有り　";
        // Reached when no wall of the scanned storeys has a brace code of 3 or more.
        if (braces.empty())
            braces = u"筋カイ無し（不明）";
    }

    // 建物仕様.
    void Shiyou() {
        // The precise weight classes belong to a sub-method no setting of the program reaches.
        Text(54, 86, CoverText(JUURYOU_TEXTS, m_.juuryouKubun[p_]));
        // A one-storey building prints no shape factor. Three storeys (top_ 2) still print only
        // the first and second.
        if (top_ >= 1) {
            std::u16string shape = Fmt(u"１階＝%4.2f", {s_.shapeFactor[p_][0]});
            if (top_ == 2)
                shape += Fmt(u",２階＝%4.2f", {s_.shapeFactor[p_][1]});
            Text(135, 86, shape);
        }
        Text(54, 92, FactorText(u"%7.2f", KongouFactor(o_.kongouKouzou)));
        // The class the overview derives from the survey's answers, the one the walls were reduced by.
        Text(135, 92,
             Fmt(u"%-5s%6s", {CoverText(KISO_TEXTS, KisoShuOf(o_.kisoKeishiki, o_.kiretsu, o_.ashigatame)),
                              CoverText(KOBETSU_TEXTS, o_.kisoKobetsu)}));
        std::u16string joints, braces;
        Walls(joints, braces);
        Text(54, 98, joints);
        Text(135, 98, braces);
        // yukaZai 0 gives class Ⅰ, 1 gives Ⅱ, and every other value gives Ⅲ.
        const int yuka = o_.yukaZai == 0 ? 0 : o_.yukaZai == 1 ? 1 : 2;
        Text(54, 104, Fmt(u"%-8s%6s", {YUKA_TEXTS[yuka], CoverText(KOBETSU_TEXTS, o_.yukaShiyouKobetsu)}));
        if (o_.fukinuke == 0)
            Text(135, 104, Fmt(u"%-12s", {u"４ｍ以上の吹抜け 無し"}));
        else
            Text(135, 104, Fmt(u"%-12s%s", {u"４ｍ以上の吹抜け 有り", RAISED_YUKA_TEXTS[std::min(yuka + 1, 2)]}));
    }

    // The deterioration line(s): the survey's totals with the factor the scores applied.
    void Rekka() {
        // The survey's existing and deterioration points are summed over all REKKA_KOUMOKU_COUNT
        // items.
        int sonzai = 0, rekka = 0;
        for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
            sonzai += o_.sonzaiTensuu[k];
            rekka += o_.rekkaTensuu[k];
        }
        // The general method, or the variant without a percentage, prints the counts line. A
        // retrofit plan also gets the survey's own dK above it, pushed right by 32 spaces. The
        // variant with a percentage prints it over 100, so 85 gives 0.850. The precise method
        // prints only that deterioration is not considered.
        if (o_.shindanHou == 2 || (o_.shindanHou == 3 && o_.rekkaPercent == 0)) {
            if (p_ != 0)
                Text(70, 111, std::u16string(32, u' ') + Fmt(u"現況調査における劣化度低減係数＝%6.3f", {o_.dK}));
            Text(70, 117, Fmt(COUNTS_LINE, {sonzai, rekka, rekka, sonzai, CoverDK(doc_, p_, 0)}));
        } else if (o_.shindanHou == 3)
            Text(70, 117, Fmt(u"一般診断法に準じた方法における劣化度による低減係数＝%6.3f", {o_.rekkaPercent / 100.0}));
        else
            Text(70, 117, u"一般診断法による劣化度（建物全体）は考慮しない");
    }

    // Floor areas and the calculation conditions.
    void Areas() {
        const double menseki[3] = {m_.yukaMenseki1[p_], m_.yukaMenseki2[p_], m_.yukaMenseki3[p_]};
        constexpr std::u16string_view NAMES[3] = {u"１階床面積", u"２階床面積", u"３階床面積"};
        Text(75, 129, Fmt(u"%8.2f ㎡", {m_.kenchikuMenseki[p_]}));
        // The storeys are listed from the top down at y = 147 - 6f: floor 0 at 147, 1 at 141, 2 at
        // 135. Floor 0's name is already among LABELS, so only upper floors print one.
        for (int f = top_; f >= 0; --f) {
            const double y = 147 - 6 * f;
            if (f > 0)
                Text(37, y, NAMES[f]);
            Text(75, y, Fmt(u"%8.2f ㎡", {menseki[f]}));
            Text(108, y, Fmt(u"%8.3f ㎡", {s_.floorArea[p_][f]}));
        }
        Text(75, 153, Fmt(u"%8.2f ㎡", {m_.nobeMenseki[p_]}));
        // Each condition is binary: 0 prints the first text and any other value the second.
        Text(165, 129, o_.sujikaiHoukou == 0 ? u"考慮しない" : u"考慮する");
        Text(165, 135, o_.nanameKabe == 0 ? u"45°以下のみ" : u"全て考慮");
        Text(165, 141, o_.hikinukiKeisan == 0 ? u"Ｎ値法" : u"変換Ｎ値法");
        Text(165, 147, o_.tairyokuNashiHenshin == 0 ? u"偏心率＝ 0.0" : u"偏心率＝99.99");
    }

    // 必要耐力 per storey by the method of the required strength.
    void Required() {
        // Snow is on whenever the overview's depth is non-zero, for both the heads and the
        // per-storey values.
        const bool snow = o_.snowDepth != 0;
        const int hou = o_.hitsuyouHou;
        Text(54, 159, CoverText(HITSUYOU_TEXTS, hou));
        if (hou == 1)
            Texts(WEIGHT_HEAD);
        else {
            Texts(AREA_HEAD);
            if (snow)
                Texts(SNOW_HEAD);
        }
        if (snow)
            Texts(SNOW_QR_HEAD);
        constexpr std::u16string_view NAMES[3] = {u"１階", u"２階", u"３階"};
        const double kongou = KongouFactor(o_.kongouKouzou);
        const double nanjaku = NanjakuFactor(o_.jibanNanjaku);
        for (int f = top_; f >= 0; --f) {
            // Rows run from the top down at y = 195 - 6f: floor 0 at 195, 1 at 189, 2 at 183.
            const double y = 195 - 6 * f;
            Text(25, y, NAMES[f]);
            // Methods 2 and 3 fill the area columns and method 1 the weight columns. Any other
            // code leaves the first three value cells blank.
            if (hou == 2 || hou == 3) {
                Text(33, y, Fmt(u"%8.3f", {s_.calcFloorArea[p_][f]}));
                Text(51, y, Fmt(u"%7.3f", {s_.unitQr[p_][f]}));
                if (snow)
                    Text(69, y, Fmt(u"%7.3f", {o_.snowDepth}));
            } else if (hou == 1) {
                Text(36, y, Fmt(u"%7.3f", {s_.sumW[p_][f]}));
                Text(51, y, Fmt(u"%7.3f", {s_.rt[p_]}));
                Text(69, y, Fmt(u"%7.3f", {s_.ai[p_][f]}));
            }
            Text(86, y, Fmt(u"%7.3f", {o_.z}));
            // The same factor is used on every storey, and it is blank when the ground code is
            // outside its table.
            Text(104, y, FactorText(u"%7.3f", nanjaku));
            Text(121, y, Fmt(u"%7.3f", {s_.shapeFactor[p_][f]}));
            Text(138, y, FactorText(u"%7.3f", kongou));
            // The two required strengths share the last cell: each a little left of its place, so that the snow
            // one ends before the frame.
            Text(154.5, y, Fmt(u"%8.3f kN", {s_.qr[p_][f]}));
            if (snow)
                Text(174.25, y, Fmt(u"(%7.3f kN)", {s_.qrSnow[p_][f]}));
        }
    }

    // The references point into the Document passed in, so the Cover must not outlive it.
    const Document& doc_;
    const Overview& o_;
    const Model& m_;
    const StrengthResults& s_;
    int p_;
    int top_;
};

} // namespace

// Begin gives the sheet's canvas. End is passed false, the value DrawKeisan1 passes on its last
// sheet; its result is not checked here and 0 is always returned.
int DrawHyoushi(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_HYOUSHI, scale, page);
    Canvas& c = w.Begin();
    Cover(c, scale, doc, plan).Draw();
    w.End(false);
    return 0;
}
