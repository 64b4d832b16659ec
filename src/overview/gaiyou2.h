// The OK of the building overview without its form: the points of the survey's answers, the foundation class, the
// report lines of the memos, the settings it forces and what the main window shows of it.
#pragma once

#include <array>

#include "model/JuuryouKubun.h"
#include "state/Model.h"
#include "state/Overview.h"

struct Document;
class MainWindowPort;

// 存在点数 of each deterioration item when the part exists; a deteriorated part gives as many 劣化点数.
constexpr int REKKA_HAITEN[REKKA_KOUMOKU_COUNT] = {2, 2, 2, 4, 2, 1, 1, 1, 2, 2, 2, 1, 2};

// The foundation class (KisoKind) of the three foundation answers: 鉄筋コンクリート without cracks 基礎Ⅰ;
// 鉄筋コンクリート with cracks, 無筋コンクリート without structural cracks and 玉石基礎 tied to its footing 基礎Ⅱ;
// everything else 基礎Ⅲ.
int KisoShuOf(int kisoKeishiki, int kiretsu, int ashigatame);

// How a deterioration item is answered: not at all, the part absent, present and sound, present and deteriorated.
enum class RekkaAnswer : unsigned char { Unset, Absent, Sound, Deteriorated };
using RekkaAnswers = std::array<RekkaAnswer, REKKA_KOUMOKU_COUNT>;

// The answers the record holds; a code that matches no radio is Unset.
RekkaAnswers RekkaAnswersOf(const Overview& o);
// Writes each item's working points (sonzaiTensuuEdit, rekkaTensuuEdit) from its answer; an Unset item keeps them.
void SetTensuuOfAnswers(Overview& o, const RekkaAnswers& answers);
// The same for the record's answers, as the dialog's radios give them when it shows the record.
void SetTensuuFromAnswers(Overview& o);

// Rebuilds the report line arrays from the stored memo texts, each wrapped at its memo's width.
void FillReportLines(Overview& o);

// A label of the main window's diagnosis settings.
struct OverviewLabel {
    const char* text;
    Colour colour;
};

// What the main window shows after a commit; the window only applies it.
struct OverviewWindowPart {
    OverviewLabel shindan, hitsuyou, ban, houhou; // Lshindan, Lhitsuyou, Lban, Lhouhou
    std::array<Colour, PLAN_COUNT> planColours;   // Lgenkyou, Lkaishu1, Lkaishu2 by weight class
    PlanPanel panel;                              // Panel2 for the plan on screen
    bool kisoEnabled;                             // the foundation mode radio Rkiso
    bool yukashiyouEnabled;                       // the floor rigidity mode radio Ryukashiyou
};

// The settings every commit forces, whatever the file held: Z 1.0, no snow case and the method of the general
// diagnosis that the main window labels 一般診断法, 必要耐力表, 偏心率法 and 方法１.
void ForceOverviewSettings(Overview& o);

// Those settings as a file holds them, for a report printed from the stored settings rather than the forced ones.
struct ForcedSettings {
    double z, snowDepth;
    int shindanHouSub, shindanHou, hitsuyouHou, banHou, houhou, qeHou, yobiSettei;
};
ForcedSettings ForcedSettingsOf(const Overview& o);
void RestoreForcedSettings(Overview& o, const ForcedSettings& s);

// The commit of the overview dialog's OK, after the dialog has stored its controls: jibanNanjaku from jiban
// (unchanged outside 0..2), kisoShu, Z 1.0 and no snow, the report lines, the working points into the committed
// ones and dK; modified, except in the confirm mode of the start-up and of a load, which it ends; the title of the
// diagnosis category on the caption; and 一般診断法, 必要耐力表, 偏心率法, 方法１ forced whatever the file held.
// plan is the plan on screen, whose panel the window part carries.
OverviewWindowPart CommitOverview(Document& doc, int plan, MainWindowPort& port);

// The commit at start-up, 新規作成 and every load, where the dialog's controls would only repeat the record: the
// working points are first taken from the answers, so points that a reset or an older file gave cannot contradict
// them. With a retrofit plan on screen, 現況 is then calculated again under the forced settings.
OverviewWindowPart CommitOverviewAtLoad(Document& doc, int plan, MainWindowPort& port);
