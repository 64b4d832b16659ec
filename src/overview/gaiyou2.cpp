// The OK of the building overview: derived fields, forced settings, report lines, points and the window's part.
#include "overview/gaiyou2.h"

#include <algorithm>
#include <string_view>

#include "editor/HouseFile.h"
#include "engine/CalcDK.h"
#include "model/Title.h"
#include "overview/gaiyou2Form.h"
#include "platform/Canvas.h"
#include "platform/MainWindowPort.h"
#include "platform/Text.h"
#include "state/Document.h"

namespace {

using Answer = RekkaAnswer;

// A pair of radios 無 / 有: the first for 0, the second for any other value.
Answer Pair(int value) {
    // Code 0 maps to Sound and every other value maps to Deteriorated, so a stored 2, or an
    // UNCHECKED −1, also counts as deteriorated.
    return value == 0 ? Answer::Sound : Answer::Deteriorated;
}

// With barukoni 0 the three balcony items are Absent, whatever bits barukoniRekka or
// barukoniHaisui hold; otherwise the flag goes through Pair.
Answer Balcony(const Overview& o, bool deteriorated) {
    return o.barukoni == 0 ? Answer::Absent : Pair(deteriorated ? 1 : 0);
}

// Wraps the text at widthPx and copies the first L wrapped lines into the rows. Rows past the
// wrapped count are emptied, so shorter text leaves no stale lines; wrapped lines beyond L are
// dropped.
template <std::size_t L, std::size_t C> void FillLines(char16_t (&lines)[L][C], std::u16string_view text, int widthPx) {
    const std::vector<std::u16string> wrapped = WrapMemoLines(text, widthPx);
    for (std::size_t i = 0; i < L; ++i)
        CopyText(lines[i], i < wrapped.size() ? std::u16string_view(wrapped[i]) : std::u16string_view());
}

// Widths of the memos, px; the 64-column arrays take the findings again at the width of the hidden memo Memo1
// (NARROW_FINDINGS_PX).
constexpr int SUJIKAI_PX = 390, MIDASHI_PX = 80, HONBUN_PX = 480, SHINDANSHI_PX = 343, SHOKEN_PX = 500;

constexpr Colour YELLOW = MakeColour(255, 255, 0);
constexpr Colour PALE_BLUE = MakeColour(216, 228, 248);
constexpr Colour AQUA = MakeColour(0, 255, 255);

// The four labels are constants because every commit forces the same method before building this
// part. Each plan's colour follows its weight class.
OverviewWindowPart WindowPartOf(const Document& doc, int plan) {
    const Model& m = doc.model;
    // The labels of the settings every commit forces.
    OverviewWindowPart part{};
    part.shindan = {"一般診断法", YELLOW};
    part.hitsuyou = {"必要耐力表", PALE_BLUE};
    part.ban = {"偏心率法", PALE_BLUE};
    part.houhou = {"方法１", AQUA};
    for (int p = 0; p < PLAN_COUNT; ++p)
        part.planColours[p] = juuryouKubunColor(m.juuryouKubun[p]);
    // A plan index outside 0..PLAN_COUNT−1 builds the panel with weight class 0 instead of reading
    // past the array.
    part.panel = PlanPanelOf(plan, plan >= 0 && plan < PLAN_COUNT ? m.juuryouKubun[plan] : 0);
    part.kisoEnabled = doc.overview.kisoKobetsu == 1;
    part.yukashiyouEnabled = doc.overview.yukaShiyouKobetsu == 1;
    return part;
}

} // namespace

// Conditions are tried in class order. For example, 無筋 (1) with 軽微なひび割れ (2) gives KISO_2, and with
// 構造クラック (1) falls through to KISO_3. Any UNCHECKED answer also ends at KISO_3.
int KisoShuOf(int kisoKeishiki, int kiretsu, int ashigatame) {
    if (kisoKeishiki == 0 && kiretsu == 0)
        return KISO_1;
    if ((kisoKeishiki == 0 && kiretsu == 1) || (kisoKeishiki == 1 && kiretsu != 1) ||
        (kisoKeishiki == 2 && ashigatame == 1))
        return KISO_2;
    return KISO_3;
}

RekkaAnswers RekkaAnswersOf(const Overview& o) {
    // 露出した躯体 codes 0, 1 and 2 read as absent, sound and deteriorated; any other code is Unset.
    const Answer roshutsu[] = {Answer::Absent, Answer::Sound, Answer::Deteriorated};
    const Answer dodai[] = {Answer::Sound, Answer::Deteriorated, Answer::Sound}; // 床下目視不可 counts as sound
    return {
        Pair(o.yaneRekka),                                                         // 屋根 葺き材
        Pair(o.toiRekka),                                                          // 樋・呼び樋
        Pair(o.tatedoiRekka),                                                      // 竪樋
        Pair(o.gaihekiRekka),                                                      // 外壁 仕上げ
        o.roshutsu >= 0 && o.roshutsu <= 2 ? roshutsu[o.roshutsu] : Answer::Unset, // 露出した躯体
        Balcony(o, (o.barukoniRekka & 1) != 0),                                    // バルコニー 手すり壁
        Balcony(o, (o.barukoniRekka & 2) != 0),                                    // 外壁との接合部
        Balcony(o, o.barukoniHaisui != 0),                                         // 床排水
        Pair(o.naihekiRekka),                                                      // 内壁 一般室
        o.yokushitsu == 0 ? Answer::Absent : Pair(o.yokushitsuRekka),              // 内壁 浴室
        Pair(o.yukamenRekka),                                                      // 床面 一般室
        Pair(o.roukaRekka),                                                        // 床面 廊下
        o.dodai >= 0 && o.dodai <= 2 ? dodai[o.dodai] : Answer::Unset,             // 床下
    };
}

// An Absent item scores 0 and 0, a Sound one REKKA_HAITEN and 0, a Deteriorated one REKKA_HAITEN
// twice. For example, a deteriorated 外壁 (item 3) gets 4 and 4. Only the working arrays are
// written; the committed ones change on commit.
void SetTensuuOfAnswers(Overview& o, const RekkaAnswers& answers) {
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        switch (answers[k]) {
        case Answer::Unset:
            break;
        case Answer::Absent:
            o.sonzaiTensuuEdit[k] = 0;
            o.rekkaTensuuEdit[k] = 0;
            break;
        case Answer::Sound:
            o.sonzaiTensuuEdit[k] = REKKA_HAITEN[k];
            o.rekkaTensuuEdit[k] = 0;
            break;
        case Answer::Deteriorated:
            o.sonzaiTensuuEdit[k] = REKKA_HAITEN[k];
            o.rekkaTensuuEdit[k] = REKKA_HAITEN[k];
            break;
        }
    }
}

void SetTensuuFromAnswers(Overview& o) {
    SetTensuuOfAnswers(o, RekkaAnswersOf(o));
}

// The first three findings are wrapped twice: once at SHOKEN_PX for their own arrays and again at
// NARROW_FINDINGS_PX for the 64-column copies.
void FillReportLines(Overview& o) {
    FillLines(o.sujikaiSouteiLines, TextView(o.sujikaiSoutei), SUJIKAI_PX);
    for (int r = 0; r < SONOTA_ROWS; ++r) {
        FillLines(o.sonotaMidashiLines[r], TextView(o.sonotaMidashi[r]), MIDASHI_PX);
        FillLines(o.sonotaHonbunLines[r], TextView(o.sonotaHonbun[r]), HONBUN_PX);
    }
    FillLines(o.shindanshiMemoLines, TextView(o.shindanshiMemo), SHINDANSHI_PX);
    FillLines(o.shokenJibanLines, TextView(o.shokenJiban), SHOKEN_PX);
    FillLines(o.shokenChikeiLines, TextView(o.shokenChikei), SHOKEN_PX);
    FillLines(o.shokenKisoLines, TextView(o.shokenKiso), SHOKEN_PX);
    FillLines(o.shokenTsuyosaLines, TextView(o.shokenTsuyosa), SHOKEN_PX);
    FillLines(o.shokenHaichiLines, TextView(o.shokenHaichi), SHOKEN_PX);
    FillLines(o.shokenRekkaLines, TextView(o.shokenRekka), SHOKEN_PX);
    FillLines(o.shokenSonotaLines, TextView(o.shokenSonota), SHOKEN_PX);
    FillLines(o.shokenJibanLines64, TextView(o.shokenJiban), NARROW_FINDINGS_PX);
    FillLines(o.shokenChikeiLines64, TextView(o.shokenChikei), NARROW_FINDINGS_PX);
    FillLines(o.shokenKisoLines64, TextView(o.shokenKiso), NARROW_FINDINGS_PX);
}

// Overwrites whatever the dialog or the file stored. Callers that need the stored values must take
// ForcedSettingsOf before this runs.
void ForceOverviewSettings(Overview& o) {
    o.z = 1.0;
    o.snowDepth = 0.0;
    o.shindanHouSub = 0;
    o.shindanHou = 2;
    o.hitsuyouHou = 2;
    o.banHou = 0;
    o.houhou = 0;
    o.qeHou = 0;
    o.yobiSettei = 0;
}

ForcedSettings ForcedSettingsOf(const Overview& o) {
    return {o.z, o.snowDepth, o.shindanHouSub, o.shindanHou, o.hitsuyouHou, o.banHou, o.houhou, o.qeHou, o.yobiSettei};
}

// Writes back exactly the fields ForcedSettingsOf captured, so the pair round-trips the nine
// forced settings and nothing else.
void RestoreForcedSettings(Overview& o, const ForcedSettings& s) {
    o.z = s.z, o.snowDepth = s.snowDepth, o.shindanHouSub = s.shindanHouSub, o.shindanHou = s.shindanHou;
    o.hitsuyouHou = s.hitsuyouHou, o.banHou = s.banHou, o.houhou = s.houhou, o.qeHou = s.qeHou;
    o.yobiSettei = s.yobiSettei;
}

OverviewWindowPart CommitOverview(Document& doc, int plan, MainWindowPort& port) {
    Overview& o = doc.overview;
    EditorState& e = doc.editor;
    // jiban 2 sets jibanNanjaku to 1 and 0 or 1 clear it; any other value leaves the previous
    // jibanNanjaku.
    if (o.jiban >= 0 && o.jiban <= 2)
        o.jibanNanjaku = o.jiban == 2 ? 1 : 0;
    o.kisoShu = KisoShuOf(o.kisoKeishiki, o.kiretsu, o.ashigatame);
    FillReportLines(o);
    // The working points become the committed ones before CalcDK runs on the record, so dK is
    // derived from this commit's survey.
    std::copy(std::begin(o.sonzaiTensuuEdit), std::end(o.sonzaiTensuuEdit), std::begin(o.sonzaiTensuu));
    std::copy(std::begin(o.rekkaTensuuEdit), std::end(o.rekkaTensuuEdit), std::begin(o.rekkaTensuu));
    CalcDK(o);
    // A nonzero gaiyouConfirmPending marks the start-up or load confirm; committing then leaves
    // modified alone and ends that mode.
    if (e.gaiyouConfirmPending == 0)
        e.modified = 1;
    e.gaiyouConfirmPending = 0;
    // 調査員 categories (2, 3) carry the surveyor edition's name.
    e.titleFormat = o.shindanKubun >= 2 ? "ソラテン [%s]" : "ヨタリム [%s]";
    UpdateTitle(e, port);
    // Forcing comes after CalcDK and the title, just before the window part whose labels show the
    // forced method.
    ForceOverviewSettings(o);
    return WindowPartOf(doc, plan);
}

OverviewWindowPart CommitOverviewAtLoad(Document& doc, int plan, MainWindowPort& port) {
    Overview& o = doc.overview;
    // Seeding the working arrays from the stored points first means an Unset item keeps the file's
    // points, while every answered item is then overwritten from its radios.
    std::copy(std::begin(o.sonzaiTensuu), std::end(o.sonzaiTensuu), std::begin(o.sonzaiTensuuEdit));
    std::copy(std::begin(o.rekkaTensuu), std::end(o.rekkaTensuu), std::begin(o.rekkaTensuuEdit));
    SetTensuuFromAnswers(o);
    const OverviewWindowPart part = CommitOverview(doc, plan, port);
    // Runs after CommitOverview has forced the settings, so 現況 is calculated under them.
    CalcGenkyouOnce(doc);
    return part;
}
