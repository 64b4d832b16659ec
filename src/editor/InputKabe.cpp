// The wall input: the checks a new wall passes, the questions it asks, and what the change dialog's answer does.
#include "editor/InputKabe.h"

#include <cmath>

#include "editor/SegmentSearch.h"
#include "engine/KabeStrength.h"
#include "model/ModelIndex.h"
#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "state/Document.h"

namespace {

const char* const KABE_TOI = "壁入力問い合わせ";

bool OnGridPoint(int x, int y) {
    return OnGrid(x) && OnGrid(y);
}

int FindKabe(const Model& m, int plan, int floor, int x1, int y1, int x2, int y2) {
    return FindSegment(m.kabe[plan][floor], UsedCount(m.kabeCount[plan][floor], MAX_KABE), x1, y1, x2, y2);
}

template <class T, std::size_t N> bool ShindanSenyou(const T (&table)[N], int row) {
    const T* r = TableRow(table, row);
    return r && r->shindanSenyou == 1;
}

// Whether a retrofit plan's changed wall uses a diagnosis-only element that the 現況 wall at the same place does
// not have; such elements cannot count as reinforcement.
bool NeedsShindanQuestion(const Model& m, int floor, const KabeRec& w) {
    const bool tsuchi = ShindanSenyou(m.tsuchiYouso, w.tsuchi);
    const int suji = SujiShindanRow(w.suji, w.tanbu);
    const bool men1 = ShindanSenyou(m.menzaiYouso, w.menzai1);
    const bool men2 = ShindanSenyou(m.menzaiYouso, w.menzai2);
    if (!tsuchi && suji == 0 && !men1 && !men2)
        return false;
    const int g = FindKabe(m, 0, floor, w.x1, w.y1, w.x2, w.y2);
    if (g < 0)
        return true;
    // The faces are compared field by field, whatever the direction of the 現況 wall.
    const KabeRec& k = m.kabe[0][floor][g];
    return (tsuchi && w.tsuchi != k.tsuchi) || suji != SujiShindanRow(k.suji, k.tanbu) ||
           (men1 && w.menzai1 != k.menzai1) || (men2 && w.menzai2 != k.menzai2);
}

// Where the columns stand against the wall: on its start, on its end, or on the wall between them.
struct ColumnScan {
    bool start = false, end = false, on = false;
};

ColumnScan ScanColumns(const Model& m, int plan, int floor, int x1, int y1, int x2, int y2) {
    ColumnScan s;
    const double p1x = m.toorishinX[x1], p1y = m.toorishinY[y1];
    const double p2x = m.toorishinX[x2], p2y = m.toorishinY[y2];
    for (int i = 0; i < m.hashiraCount[plan][floor]; ++i) {
        const HashiraRec& c = m.hashira[plan][floor][i];
        if (c.x == x1 && c.y == y1) {
            s.start = true;
        } else if (c.x == x2 && c.y == y2) {
            s.end = true;
        } else if (OnGridPoint(c.x, c.y)) {
            const double cx = m.toorishinX[c.x], cy = m.toorishinY[c.y];
            // On the wall's line within 0.0001 (metres squared) and within its box.
            const double cross = (p1x - p2x) * (cy - p1y) + (p1y - p2y) * (p1x - cx);
            if (std::fabs(cross) < 0.0001 && (cx - p1x) * (cx - p2x) <= 0 && (cy - p1y) * (cy - p2y) <= 0)
                s.on = true;
        }
    }
    return s;
}

// The questions and refusals of a new wall; true when it may be entered.
bool NewKabeAllowed(const Model& m, const EditorState& e, Prompter& ask, const KabeRec& tool, int x1, int y1, int x2,
                    int y2) {
    const ColumnScan s = ScanColumns(m, e.curPlan, e.curFloor, x1, y1, x2, y2);
    if ((!s.start || !s.end) && tool.shurui != KABE_ZENKAIKOU &&
        ask.Ask("両端に柱が無い壁は耐力無しとなります。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n", KABE_TOI,
                PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    if (s.on) {
        ask.Ask("柱に重なります。\n\n柱を消すか壁を分けて入力して下さい\n\n", KABE_TOI, PromptIcon::Question,
                PromptButtons::Ok);
        return false;
    }
    // Any brace choice but 無し asks, 不明 included.
    if ((tool.shurui == KABE_MADO || tool.shurui == KABE_TO) && tool.suji != 0 &&
        ask.Ask("有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n", KABE_TOI,
                PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    return true;
}

int Crossing(const Model& m, int plan, int floor, int x1, int y1, int x2, int y2) {
    for (int i = 0; i < m.kabeCount[plan][floor]; ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        if (TestSegmentOverlap(m, x1, y1, x2, y2, w.x1, w.y1, w.x2, w.y2))
            return 1;
    }
    return 0;
}

// Appends a wall at kabeCount with the given fields; yobi of the slot stays.
void Append(Model& m, int plan, int floor, const KabeRec& fields, int x1, int y1, int x2, int y2) {
    KabeRec& w = m.kabe[plan][floor][m.kabeCount[plan][floor]];
    const int yobi = w.yobi;
    w = fields;
    w.yobi = yobi;
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
    ++m.kabeCount[plan][floor];
}

int NewKabe(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2) {
    Model& m = doc.model;
    EditorState& e = doc.editor;
    const int p = e.curPlan, f = e.curFloor;
    if (m.kabeCount[p][f] >= MAX_KABE)
        return 0;
    if (Crossing(m, p, f, x1, y1, x2, y2)) {
        dialogs.Questions().Ask("壁が交差しているか重なっています。\n\n", "壁入力エラー", PromptIcon::Error,
                                PromptButtons::Ok);
        return 0;
    }
    KabeRec tool{};
    port.KabeToolWall(tool);
    e.kabeHenkou.shurui = tool.shurui;
    if (!NewKabeAllowed(m, e, dialogs.Questions(), tool, x1, y1, x2, y2))
        return 0;
    tool.luDoubuchi = tool.rdDoubuchi = 0; // new walls are nailed directly (直張り)
    PushUndo(doc, port);
    Append(m, p, f, tool, x1, y1, x2, y2);
    return 1;
}

int ChangeKabe(Document& doc, MainWindowPort& port, DialogPort& dialogs, int index, int x1, int y1, int x2, int y2) {
    Model& m = doc.model;
    EditorState& e = doc.editor;
    const int p = e.curPlan, f = e.curFloor;
    KabeHenkouRec& h = e.kabeHenkou;
    h = KabeHenkouOf(m.kabe[p][f][index]);
    h.index = index;
    h.result = KABE_HENKOU_OK;
    h.stored = 0;
    dialogs.ShowKabeChange(doc);
    if (h.result == KABE_HENKOU_DELETE || h.result == KABE_HENKOU_FRONT)
        DeleteRecord(m.kabe[p][f], m.kabeCount[p][f], index);
    // The clicked order becomes the wall's direction, but only with a change that took its undo step: a refused
    // OK leaves the wall as it was.
    if (h.result == KABE_HENKOU_OK && h.stored) {
        KabeRec& w = m.kabe[p][f][index];
        w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
        if ((p == 1 || p == 2) && NeedsShindanQuestion(m, f, w) &&
            dialogs.Questions().Ask("診断専用壁要素は改修時の補強に使えません。\n\nそれでも入力する --- はい\n\n"
                                    "　　　入力しない --- いいえ\n\n",
                                    "診断専用壁要素", PromptIcon::Question,
                                    PromptButtons::YesNo) != PromptAnswer::Yes) {
            Undo(doc, port);
            return 0;
        }
    }
    if (h.result == KABE_HENKOU_FRONT) {
        // The wall comes back last, so it is drawn over the others. It was in the model already: no crossing test,
        // so a wall that overlaps another (from a file or a grid edit) is not lost. 手前に表示 took the undo step.
        KabeRec moved{};
        FillKabeElements(moved, h);
        Append(m, p, f, moved, x1, y1, x2, y2);
    }
    return 1;
}

} // namespace

KabeHenkouRec KabeHenkouOf(const KabeRec& w) {
    KabeHenkouRec h{};
    h.shurui = w.shurui, h.takasa = w.takasa, h.tairyokunashi = w.tairyokunashi, h.ishou = w.ishou;
    h.naigai = w.naigai, h.sayuu = w.sayuu, h.suji = w.suji, h.tanbu = w.tanbu, h.tasuki = w.tasuki;
    h.tsuchi = w.tsuchi, h.menzai1 = w.menzai1, h.menzai2 = w.menzai2;
    h.luDoubuchi = w.luDoubuchi, h.rdDoubuchi = w.rdDoubuchi;
    h.sodeHidari = w.sodeHidari, h.sodeMigi = w.sodeMigi;
    h.sujiTakasa = w.sujiTakasa, h.tsuchiTakasa = w.tsuchiTakasa, h.luTakasa = w.luTakasa, h.rdTakasa = w.rdTakasa;
    h.rekka = w.rekka, h.omosa = w.omosa, h.omosaValue = w.omosaValue;
    return h;
}

void FillKabeElements(KabeRec& w, const KabeHenkouRec& h) {
    w.shurui = h.shurui, w.takasa = h.takasa, w.tairyokunashi = h.tairyokunashi, w.ishou = h.ishou;
    w.naigai = h.naigai, w.sayuu = h.sayuu, w.suji = h.suji, w.tanbu = h.tanbu, w.tasuki = h.tasuki;
    w.tsuchi = h.tsuchi, w.menzai1 = h.menzai1, w.menzai2 = h.menzai2;
    w.luDoubuchi = h.luDoubuchi, w.rdDoubuchi = h.rdDoubuchi;
    w.sodeHidari = h.sodeHidari, w.sodeMigi = h.sodeMigi;
    w.sujiTakasa = h.sujiTakasa, w.tsuchiTakasa = h.tsuchiTakasa, w.luTakasa = h.luTakasa, w.rdTakasa = h.rdTakasa;
    w.rekka = h.rekka, w.omosa = h.omosa, w.omosaValue = h.omosaValue;
}

int SujiShindanRow(int suji, int tanbu) {
    switch (suji) {
    case 3:
        return 3;
    case 4:
        return tanbu == 0 ? 5 : 0;
    case 5:
        return tanbu == 0 ? 7 : 0;
    case 10:
        return 12;
    default:
        return 0;
    }
}

int InputKabe(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2) {
    const EditorState& e = doc.editor;
    if (x1 == x2 && y1 == y2)
        return 0;
    if (!OnGridPoint(x1, y1) || !OnGridPoint(x2, y2) || e.curPlan < 0 || e.curPlan >= PLAN_COUNT || e.curFloor < 0 ||
        e.curFloor >= MAX_FLOORS)
        return 0;
    const int index = FindKabe(doc.model, e.curPlan, e.curFloor, x1, y1, x2, y2);
    if (index >= 0)
        return ChangeKabe(doc, port, dialogs, index, x1, y1, x2, y2);
    return NewKabe(doc, port, dialogs, x1, y1, x2, y2);
}
