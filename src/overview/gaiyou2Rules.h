// The overview dialog's rules without its form: which answer checks, clears, enables, shows or empties which other
// controls, the states that loaded answers leave, and the points and foundation class of the answers shown.
#pragma once

#include <bitset>
#include <vector>

#include "state/Overview.h"
#include "overview/gaiyou2.h"

// The controls that the rules read or set, by the form's names.
// clang-format off
#define GAIYOU_RULE_CONTROLS(X) \
    /* 住宅以外の用途 */ \
    X(Eyouto0) X(Eyouto1) X(Eyouto2) X(Eyouto3) \
    /* 建物階数 and ２階天井裏 */ \
    X(Ekaisu1) X(Ekaisu2) X(Ekaisu3) X(Ctenjou2r) X(Rtenjou20) X(Rtenjou21) X(GroupBox58) \
    /* 新築 and 増築等①..④: 年/年代, the month and its label; 増築 and its rows */ \
    X(Cnendai0) X(Cnendai1) X(Cnendai2) X(Cnendai3) X(Cnendai4) \
    X(Ekoumon0) X(Ekoumon1) X(Ekoumon2) X(Ekoumon3) X(Ekoumon4) X(L0) X(L1) X(L2) X(L3) X(L4) \
    X(Rkouzou0) X(Rkouzou1) X(GroupBoxz1) X(GroupBoxz2) X(GroupBoxz3) X(GroupBoxz4) \
    /* 床下 */ \
    X(Ryukachousa1) \
    /* 基礎: 形式, 亀裂 and its 場所, 柱脚足固めかつ底盤に緊結 */ \
    X(Ekisok0) X(Ekisok1) X(Ekisok2) X(Ekisok3) X(Ekisoh0) X(Ekisoh1) X(Ekisoh2) X(Ehibikasho) X(Label68) \
    X(Ekisoa0) X(Ekisoa1) \
    /* 接合部種類 */ \
    X(Eyukakiso1) X(Eyukakiso2) X(Eyukakiso3) X(Eyukakiso4) \
    /* 屋根, 樋, 外壁: the deterioration answers; the 場所 and 状況 combos with their labels */ \
    X(Eyanerekka0) X(Eyanerekka1) X(Eyanerekkab) X(Label88) X(Eyanerekkaj) X(Label89) \
    X(Etoirekka0) X(Etoirekka1) X(Etatedoirekka0) X(Etatedoirekka1) \
    X(Egairekka0) X(Egairekka1) X(Egairekkab) X(Label75) X(Egairekkaj) X(Label76) \
    /* 露出した躯体 */ \
    X(Eroshutsu0) X(Eroshutsu1) X(Eroshutsu10) X(Eroshutsu11) \
    /* バルコニー: なし and the two kinds; 手すり壁, 外壁との接合部, 床排水 */ \
    X(Ebaruko0) X(Ebaruko1) X(Ebaruko2) X(Ebaltes0) X(Ebaltes1) X(Ebalgai0) X(Ebalgai1) X(Ebalhai0) X(Ebalhai1) \
    /* 内壁; 浴室 無/有, 仕様① and ②, the note shown without a bathroom, the groups shown with one */ \
    X(Enairekka0) X(Enairekka1) X(Eyokutaix) X(Eyokutai0) X(Eyokurek0) X(Eyokurek1) \
    X(Cyokushitaji1) X(Cyokushiage1) X(Cyokufumei1) X(Cyokushitaji2) X(Cyokushiage2) X(Cyokufumei2) \
    X(Label96) X(G_yoku1) X(G_yoku2) X(G_yokurek) \
    /* 床面, 基礎床下部材 */ \
    X(Eyukamenrek0) X(Eyukamenrek1) X(Eroukarek0) X(Eroukarek1) X(Edodai10) X(Edodai11) X(Edodai12) \
    /* 土塗り壁と筋かい and the 筋かい answers that it voids */ \
    X(Rtsuchisuji3) X(Rtsuchisuji4) X(Rsujikaizumen0) X(Rsujikaizumen1) X(Esujicho0) X(Esujicho1) X(Esujicho2) \
    X(Rsujizumen0) X(Rsujizumen1) X(Rsujizumen2) X(Rsujisecchi0) X(Rsujisecchi1) X(Rsujisecchi2) X(Rsujisecchi3) \
    X(Rsujisecchi4) X(Esujikei0) X(Esujikei1) X(Esujikei2) X(Msujikai) \
    /* 小屋裏物置等 */ \
    X(Rkoyaura0) X(Rkoyaura1) X(Ckoyaura1) X(Ckoyaura2) X(Ckoyaura3) X(Ckoyaura4)
// clang-format on

enum class GaiyouControl : unsigned char {
#define GAIYOU_CONTROL_ENUMERATOR(name) name,
    GAIYOU_RULE_CONTROLS(GAIYOU_CONTROL_ENUMERATOR)
#undef GAIYOU_CONTROL_ENUMERATOR
};
inline constexpr std::size_t GAIYOU_CONTROL_COUNT = static_cast<std::size_t>(GaiyouControl::Ckoyaura4) + 1;

// The control's name on the form.
const char* GaiyouControlName(GaiyouControl c);

// What the form shows of the answers that the rules read.
struct GaiyouShown {
    std::bitset<GAIYOU_CONTROL_COUNT> checked; // the check boxes and radios that are checked
    bool yokushitaji1Blank = true;             // 浴室 仕様① 工法（下地） (Cyokushitaji1) shows no text

    bool operator[](GaiyouControl c) const { return checked[static_cast<std::size_t>(c)]; }
    void Set(GaiyouControl c, bool on = true) { checked[static_cast<std::size_t>(c)] = on; }
};

// One change on the form that may run a rule.
struct GaiyouChange {
    GaiyouControl control;
    bool on = true; // a box or radio: whether it is checked now
    int index = -1; // a 年/年代 combo: the item the user picked
};

// How a control's change reaches the rules: a box or radio at every change of its state, whether the user or the
// program made it (a radio's rule runs only when it becomes checked); a combo only for the user's pick, or pick and
// typing.
enum class GaiyouTrigger : unsigned char { Toggled, Picked, PickedOrTyped };
struct GaiyouTriggerRow {
    GaiyouControl control;
    GaiyouTrigger trigger;
};
std::vector<GaiyouTriggerRow> GaiyouTriggers();

// What the form does to one control. Empty sets a combo's or memo's text to "".
enum class GaiyouOp : unsigned char { Check, Uncheck, Enable, Disable, Show, Hide, Empty };
struct GaiyouStep {
    GaiyouOp op;
    GaiyouControl control;
    bool operator==(const GaiyouStep&) const = default;
};

// What the form does for one change, in this order.
struct GaiyouEffects {
    bool calcDK = false; // first, dK again from the committed points
    // Then these, one after the other; a step that changes a box or radio runs that control's own rule at once.
    std::vector<GaiyouStep> steps;
    bool foundation = false; // then the foundation answers and class from the radios shown after the steps
    bool points = false;     // last, the working points of the deterioration answers shown after all that
};

GaiyouEffects GaiyouRuleOf(const GaiyouChange& change, const GaiyouShown& shown);

// The enabled and visible states that the loaded answers leave, whether or not a rule ran as they were loaded: the
// construction rows, 増築 and 小屋裏物置等 by the record, the rest by the answers shown.
std::vector<GaiyouStep> GaiyouLoadStates(const Overview& o, const GaiyouShown& shown);

// The deterioration answers as the form shows them: a pair with neither radio checked is no answer.
RekkaAnswers RekkaAnswersShown(const GaiyouShown& shown);
// The working points of the answers shown; an item without an answer keeps the committed points, whatever the form
// showed before.
void SetTensuuOfShown(Overview& o, const GaiyouShown& shown);

// The foundation answers whose group shows a checked radio (a group with none keeps its field), and the class of the
// three.
void StoreKisoAnswers(Overview& o, const GaiyouShown& shown);
// The class as its label shows it: "基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ".
const char* KisoShuText(int kisoShu);
