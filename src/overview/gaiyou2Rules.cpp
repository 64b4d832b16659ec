// The overview dialog's rules between its answers, the states of a loaded record, and what the answers shown are worth.
#include "overview/gaiyou2Rules.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

namespace {

using C = GaiyouControl;
using Op = GaiyouOp;

constexpr const char* NAMES[] = {
#define GAIYOU_CONTROL_NAME(name) #name,
    GAIYOU_RULE_CONTROLS(GAIYOU_CONTROL_NAME)
#undef GAIYOU_CONTROL_NAME
};
static_assert(std::size(NAMES) == GAIYOU_CONTROL_COUNT);

constexpr C BALCONY_RADIOS[] = {C::Ebaltes0, C::Ebaltes1, C::Ebalgai0, C::Ebalgai1, C::Ebalhai0, C::Ebalhai1};
// The 場所 and 状況 combos of the roof and of the exterior wall, each followed by its label.
constexpr C YANE[] = {C::Eyanerekkab, C::Label88, C::Eyanerekkaj, C::Label89};
constexpr C GAI[] = {C::Egairekkab, C::Label75, C::Egairekkaj, C::Label76};
constexpr C ZUMEN_SHINRAI[] = {C::Rsujizumen0, C::Rsujizumen1, C::Rsujizumen2};
constexpr C KOYAURA_JOUKEN[] = {C::Ckoyaura1, C::Ckoyaura2, C::Ckoyaura3, C::Ckoyaura4};
constexpr C ZOUCHIKU_GROUPS[] = {C::GroupBoxz1, C::GroupBoxz2, C::GroupBoxz3, C::GroupBoxz4};
constexpr C YOKU_GROUPS[] = {C::G_yoku1, C::G_yoku2, C::G_yokurek};
constexpr C USES[] = {C::Eyouto1, C::Eyouto2, C::Eyouto3};
constexpr C KINDS[] = {C::Eyukakiso1, C::Eyukakiso2, C::Eyukakiso3};
// The brace answers that 土塗り壁 without a surveyable brace makes void.
constexpr C SUJIKAI_ANSWERS[] = {C::Rsujikaizumen0, C::Rsujikaizumen1, C::Esujicho0,    C::Esujicho1,
                                 C::Esujicho2,      C::Rsujizumen0,    C::Rsujizumen1,  C::Rsujizumen2,
                                 C::Rsujisecchi0,   C::Rsujisecchi1,   C::Rsujisecchi2, C::Rsujisecchi3,
                                 C::Rsujisecchi4,   C::Esujikei0,      C::Esujikei1,    C::Esujikei2};
constexpr C NENDAI[ZOUCHIKU_ROWS] = {C::Cnendai0, C::Cnendai1, C::Cnendai2, C::Cnendai3, C::Cnendai4};
constexpr C KOUMON[ZOUCHIKU_ROWS] = {C::Ekoumon0, C::Ekoumon1, C::Ekoumon2, C::Ekoumon3, C::Ekoumon4};
constexpr C KOUMON_LABEL[ZOUCHIKU_ROWS] = {C::L0, C::L1, C::L2, C::L3, C::L4};

// Every control of a deterioration answer: a change of any of them changes the working points.
constexpr C REKKA_CONTROLS[] = {C::Eyanerekka0,    C::Eyanerekka1, C::Etoirekka0,   C::Etoirekka1,   C::Etatedoirekka0,
                                C::Etatedoirekka1, C::Egairekka0,  C::Egairekka1,   C::Eroshutsu0,   C::Eroshutsu1,
                                C::Eroshutsu10,    C::Eroshutsu11, C::Ebaruko0,     C::Ebaruko1,     C::Ebaruko2,
                                C::Ebaltes0,       C::Ebaltes1,    C::Ebalgai0,     C::Ebalgai1,     C::Ebalhai0,
                                C::Ebalhai1,       C::Enairekka0,  C::Enairekka1,   C::Eyokutaix,    C::Eyokutai0,
                                C::Eyokurek0,      C::Eyokurek1,   C::Eyukamenrek0, C::Eyukamenrek1, C::Eroukarek0,
                                C::Eroukarek1,     C::Edodai10,    C::Edodai11,     C::Edodai12};

// The other boxes and radios whose change decides other answers.
constexpr C DECIDING[] = {C::Eyouto0,        C::Eyouto1,        C::Eyouto2,    C::Eyouto3,      C::Ekaisu1,
                          C::Ekaisu2,        C::Ekaisu3,        C::Rkouzou0,   C::Rkouzou1,     C::Ryukachousa1,
                          C::Ekisok0,        C::Ekisok1,        C::Ekisok2,    C::Ekisok3,      C::Ekisoh0,
                          C::Ekisoh1,        C::Ekisoh2,        C::Ekisoa0,    C::Ekisoa1,      C::Eyukakiso1,
                          C::Eyukakiso2,     C::Eyukakiso3,     C::Eyukakiso4, C::Rtsuchisuji3, C::Rtsuchisuji4,
                          C::Rsujikaizumen0, C::Rsujikaizumen1, C::Rkoyaura0,  C::Rkoyaura1};

template <std::size_t N> bool Among(C c, const C (&set)[N]) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// The steps of one rule, written in the order the form takes them.
class Steps {
public:
    explicit Steps(std::vector<GaiyouStep>& out) : out_(out) {}
    void Do(Op op, std::initializer_list<C> cs) {
        for (const C c : cs)
            out_.push_back({op, c});
    }
    template <std::size_t N> void Do(Op op, const C (&cs)[N]) {
        for (const C c : cs)
            out_.push_back({op, c});
    }
    void Check(C c, bool on) { out_.push_back({on ? Op::Check : Op::Uncheck, c}); }
    void Able(C c, bool on) { out_.push_back({on ? Op::Enable : Op::Disable, c}); }
    void Visible(C c, bool on) { out_.push_back({on ? Op::Show : Op::Hide, c}); }
    // Each control enabled, or cleared and disabled.
    template <std::size_t N> void ClearAndEnable(const C (&cs)[N], bool on) {
        for (const C c : cs) {
            if (!on)
                Check(c, false);
            Able(c, on);
        }
    }

private:
    std::vector<GaiyouStep>& out_;
};

void BalconyOff(Steps& s) {
    s.Do(Op::Uncheck, {C::Ebaruko1, C::Ebaruko2});
    for (const C c : BALCONY_RADIOS) {
        s.Check(c, false);
        s.Able(c, false);
    }
}

// 場所 and 状況 of a deteriorated roof or wall; a sound one empties them.
void Deteriorated(Steps& s, const C (&controls)[4], bool on) {
    s.Do(on ? Op::Enable : Op::Disable, controls);
    if (!on)
        s.Do(Op::Empty, {controls[0], controls[2]});
}

// Which crack and tie answers the foundation type allows; the others are cleared, so their fields keep their values.
void KisoType(Steps& s, int type) {
    const bool crack = type <= 1, slight = type == 1, tie = type == 2;
    for (const C c : {C::Ekisoh0, C::Ekisoh1}) {
        s.Able(c, crack);
        if (!crack)
            s.Check(c, false);
    }
    s.Able(C::Ekisoh2, slight);
    if (!slight)
        s.Check(C::Ekisoh2, false);
    for (const C c : {C::Ekisoa0, C::Ekisoa1}) {
        s.Able(c, tie);
        if (!tie)
            s.Check(c, false);
    }
}

// Only a crack answered 有 has a place.
void Kiretsu(Steps& s, int answer) {
    const bool place = answer == 1;
    s.Do(place ? Op::Enable : Op::Disable, {C::Ehibikasho, C::Label68});
    if (!place)
        s.Do(Op::Empty, {C::Ehibikasho});
}

int Index(C c, C first) {
    return static_cast<int>(c) - static_cast<int>(first);
}

// The rule of a box that runs at every change of its state; the other boxes and radios run theirs only when checked.
bool RunsWhenCleared(C c) {
    return c == C::Ebaruko1 || c == C::Ebaruko2 || Among(c, USES);
}

} // namespace

const char* GaiyouControlName(GaiyouControl c) {
    return NAMES[static_cast<std::size_t>(c)];
}

std::vector<GaiyouTriggerRow> GaiyouTriggers() {
    std::vector<GaiyouTriggerRow> rows;
    for (const C c : REKKA_CONTROLS)
        rows.push_back({c, GaiyouTrigger::Toggled});
    for (const C c : DECIDING)
        rows.push_back({c, GaiyouTrigger::Toggled});
    for (const C c : NENDAI)
        rows.push_back({c, GaiyouTrigger::Picked});
    rows.push_back({C::Cyokushitaji1, GaiyouTrigger::PickedOrTyped});
    return rows;
}

GaiyouEffects GaiyouRuleOf(const GaiyouChange& change, const GaiyouShown& shown) {
    GaiyouEffects e;
    const C c = change.control;
    e.points = Among(c, REKKA_CONTROLS);
    if (!change.on && !RunsWhenCleared(c))
        return e;
    Steps s(e.steps);
    switch (c) {
    case C::Eyanerekka0:
    case C::Eyanerekka1:
        Deteriorated(s, YANE, c == C::Eyanerekka1);
        break;
    case C::Egairekka0:
    case C::Egairekka1:
        Deteriorated(s, GAI, c == C::Egairekka1);
        break;
    case C::Eroshutsu0:
        e.calcDK = true;
        s.ClearAndEnable({C::Eroshutsu10, C::Eroshutsu11}, false);
        break;
    case C::Eroshutsu1:
        s.Do(Op::Enable, {C::Eroshutsu10, C::Eroshutsu11});
        s.Check(C::Eroshutsu10, true);
        break;
    case C::Ebaruko0:
        BalconyOff(s);
        break;
    case C::Ebaruko1:
    case C::Ebaruko2:
        if (change.on) {
            s.Check(C::Ebaruko0, false);
            s.Do(Op::Enable, BALCONY_RADIOS);
            s.Do(Op::Check, {C::Ebaltes0, C::Ebalgai0, C::Ebalhai0});
        }
        // Unchecking the only kind is no balcony.
        if (!shown[C::Ebaruko1] && !shown[C::Ebaruko2]) {
            s.Check(C::Ebaruko0, true);
            BalconyOff(s);
        }
        break;
    case C::Eyokutaix:
        s.Do(Op::Empty, {C::Cyokushitaji1, C::Cyokushiage1, C::Cyokushitaji2, C::Cyokushiage2});
        s.Do(Op::Uncheck, {C::Cyokufumei1, C::Cyokufumei2});
        s.Visible(C::Label96, true);
        s.Do(Op::Hide, YOKU_GROUPS);
        s.Do(Op::Uncheck, {C::Eyokurek0, C::Eyokurek1});
        break;
    case C::Eyokutai0:
        s.Visible(C::Label96, false);
        s.Do(Op::Show, YOKU_GROUPS);
        s.Check(C::Cyokufumei1, shown.yokushitaji1Blank);
        break;
    // 浴室 仕様①: no method is 不明.
    case C::Cyokushitaji1:
        s.Check(C::Cyokufumei1, shown.yokushitaji1Blank);
        break;
    case C::Ekisok0:
    case C::Ekisok1:
    case C::Ekisok2:
    case C::Ekisok3:
        KisoType(s, Index(c, C::Ekisok0));
        e.foundation = true;
        break;
    case C::Ekisoh0:
    case C::Ekisoh1:
    case C::Ekisoh2:
        Kiretsu(s, Index(c, C::Ekisoh0));
        e.foundation = true;
        break;
    case C::Ekisoa0:
    case C::Ekisoa1:
        e.foundation = true;
        break;
    // No second storey: no answer on its roof space; a third keeps the place that was written.
    case C::Ekaisu1:
        s.Do(Op::Empty, {C::Ctenjou2r});
        [[fallthrough]];
    case C::Ekaisu3:
        s.Do(Op::Uncheck, {C::Rtenjou20, C::Rtenjou21});
        s.Visible(C::GroupBox58, false);
        break;
    case C::Ekaisu2:
        s.Visible(C::GroupBox58, true);
        break;
    // The extension rows hide with their contents kept: OK still stores them.
    case C::Rkouzou0:
    case C::Rkouzou1:
        s.Do(c == C::Rkouzou1 ? Op::Show : Op::Hide, ZOUCHIKU_GROUPS);
        break;
    case C::Cnendai0:
    case C::Cnendai1:
    case C::Cnendai2:
    case C::Cnendai3:
    case C::Cnendai4: {
        // A construction year by decade has no month.
        const int row = Index(c, C::Cnendai0);
        s.Visible(KOUMON[row], change.index == 0);
        s.Visible(KOUMON_LABEL[row], change.index == 0);
        break;
    }
    case C::Ryukachousa1:
        s.Check(C::Edodai12, true);
        break;
    case C::Rtsuchisuji3:
    case C::Rtsuchisuji4:
        s.Do(Op::Uncheck, SUJIKAI_ANSWERS);
        s.Do(Op::Empty, {C::Msujikai});
        break;
    case C::Rsujikaizumen0:
    case C::Rsujikaizumen1:
        s.ClearAndEnable(ZUMEN_SHINRAI, c == C::Rsujikaizumen1);
        break;
    case C::Rkoyaura0:
    case C::Rkoyaura1:
        s.ClearAndEnable(KOYAURA_JOUKEN, c == C::Rkoyaura1);
        break;
    // 住宅以外の用途: 無 or a use, never both; no use checks 無 again.
    case C::Eyouto0:
        s.Do(Op::Uncheck, USES);
        break;
    case C::Eyouto1:
    case C::Eyouto2:
    case C::Eyouto3:
        s.Check(C::Eyouto0, !shown[C::Eyouto1] && !shown[C::Eyouto2] && !shown[C::Eyouto3]);
        break;
    // 接合部種類: 不明 excludes the three kinds; clearing a box decides nothing.
    case C::Eyukakiso1:
    case C::Eyukakiso2:
    case C::Eyukakiso3:
        s.Check(C::Eyukakiso4, false);
        break;
    case C::Eyukakiso4:
        s.Do(Op::Uncheck, KINDS);
        break;
    default:
        break;
    }
    return e;
}

std::vector<GaiyouStep> GaiyouLoadStates(const Overview& o, const GaiyouShown& shown) {
    std::vector<GaiyouStep> out;
    Steps s(out);
    for (int k = 0; k < ZOUCHIKU_ROWS; ++k) {
        const bool month = o.kenchikuNendai[k] == 0;
        s.Visible(KOUMON[k], month);
        s.Visible(KOUMON_LABEL[k], month);
        if (k > 0)
            s.Visible(ZOUCHIKU_GROUPS[k - 1], o.zouchiku != 0);
    }
    const int type = shown[C::Ekisok0] ? 0 : shown[C::Ekisok1] ? 1 : shown[C::Ekisok2] ? 2 : 3;
    s.Do(type <= 1 ? Op::Enable : Op::Disable, {C::Ekisoh0, C::Ekisoh1});
    s.Able(C::Ekisoh2, type == 1);
    s.Do(type == 2 ? Op::Enable : Op::Disable, {C::Ekisoa0, C::Ekisoa1});
    s.Do(shown[C::Ekisoh1] ? Op::Enable : Op::Disable, {C::Ehibikasho, C::Label68});
    s.Do(shown[C::Eyanerekka1] ? Op::Enable : Op::Disable, YANE);
    s.Do(shown[C::Egairekka1] ? Op::Enable : Op::Disable, GAI);
    s.Do(shown[C::Eroshutsu1] ? Op::Enable : Op::Disable, {C::Eroshutsu10, C::Eroshutsu11});
    s.Do(shown[C::Ebaruko0] ? Op::Disable : Op::Enable, BALCONY_RADIOS);
    const bool bath = shown[C::Eyokutai0];
    s.Visible(C::Label96, !bath);
    s.Do(bath ? Op::Show : Op::Hide, YOKU_GROUPS);
    s.Do(o.koyaura != 0 ? Op::Enable : Op::Disable, KOYAURA_JOUKEN);
    s.Visible(C::GroupBox58, shown[C::Ekaisu2]);
    s.Do(shown[C::Rsujikaizumen0] ? Op::Disable : Op::Enable, ZUMEN_SHINRAI);
    return out;
}

RekkaAnswers RekkaAnswersShown(const GaiyouShown& shown) {
    using A = RekkaAnswer;
    auto pair = [&](C sound, C deteriorated) {
        return shown[deteriorated] ? A::Deteriorated : shown[sound] ? A::Sound : A::Unset;
    };
    // No balcony box checked is no balcony, as OK stores it.
    const bool balcony = !shown[C::Ebaruko0] && (shown[C::Ebaruko1] || shown[C::Ebaruko2]);
    auto onBalcony = [&](C sound, C deteriorated) { return balcony ? pair(sound, deteriorated) : A::Absent; };
    const A roshutsu = shown[C::Eroshutsu0] ? A::Absent : pair(C::Eroshutsu10, C::Eroshutsu11);
    // A bathroom whose deterioration is not answered yet counts as deteriorated until 無 is chosen.
    const A bath = shown[C::Eyokutaix]    ? A::Absent
                   : !shown[C::Eyokutai0] ? A::Unset
                   : shown[C::Eyokurek0]  ? A::Sound
                                          : A::Deteriorated;
    // 床下目視不可 counts as sound.
    const A dodai = shown[C::Edodai11]                         ? A::Deteriorated
                    : shown[C::Edodai10] || shown[C::Edodai12] ? A::Sound
                                                               : A::Unset;
    return {pair(C::Eyanerekka0, C::Eyanerekka1),
            pair(C::Etoirekka0, C::Etoirekka1),
            pair(C::Etatedoirekka0, C::Etatedoirekka1),
            pair(C::Egairekka0, C::Egairekka1),
            roshutsu,
            onBalcony(C::Ebaltes0, C::Ebaltes1),
            onBalcony(C::Ebalgai0, C::Ebalgai1),
            onBalcony(C::Ebalhai0, C::Ebalhai1),
            pair(C::Enairekka0, C::Enairekka1),
            bath,
            pair(C::Eyukamenrek0, C::Eyukamenrek1),
            pair(C::Eroukarek0, C::Eroukarek1),
            dodai};
}

void SetTensuuOfShown(Overview& o, const GaiyouShown& shown) {
    std::copy(std::begin(o.sonzaiTensuu), std::end(o.sonzaiTensuu), std::begin(o.sonzaiTensuuEdit));
    std::copy(std::begin(o.rekkaTensuu), std::end(o.rekkaTensuu), std::begin(o.rekkaTensuuEdit));
    SetTensuuOfAnswers(o, RekkaAnswersShown(shown));
}

void StoreKisoAnswers(Overview& o, const GaiyouShown& shown) {
    const C keishiki[] = {C::Ekisok0, C::Ekisok1, C::Ekisok2, C::Ekisok3};
    const C kiretsu[] = {C::Ekisoh0, C::Ekisoh1, C::Ekisoh2};
    const C ashigatame[] = {C::Ekisoa0, C::Ekisoa1};
    // Each group's last checked radio, as radio after radio writes its code.
    auto store = [&](int& field, std::span<const C> radios) {
        for (std::size_t k = 0; k < radios.size(); ++k)
            if (shown[radios[k]])
                field = static_cast<int>(k);
    };
    store(o.kisoKeishiki, keishiki);
    store(o.kiretsu, kiretsu);
    store(o.ashigatame, ashigatame);
    o.kisoShu = KisoShuOf(o.kisoKeishiki, o.kiretsu, o.ashigatame);
}

const char* KisoShuText(int kisoShu) {
    static constexpr const char* TEXTS[] = {"基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ"};
    return kisoShu >= 0 && kisoShu < static_cast<int>(std::size(TEXTS)) ? TEXTS[kisoShu] : "";
}
