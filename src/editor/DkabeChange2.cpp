// The wall change dialog's decisions over the exchange record.
#include "editor/DkabeChange2.h"

#include "editor/InputKabe.h"
#include "engine/KabeStrength.h"
#include "editor/Undo.h"
#include "platform/Prompter.h"
#include "state/Document.h"

namespace {

// A control the user changed since the dialog was shown wins, and an untouched one keeps the
// wall's value: with wall takasa 270 and atShow 240, now 240 gives 270 and now 250 gives 250.
template <class T> void Keep(T& out, const T& wall, const T& atShow, const T& now) {
    out = now != atShow ? now : wall;
}

// Checks the plan, the floor and the wall index against the wall count of the floor on screen; it
// guards both the write into kabe and the read of kabeKeisan.
bool KabeOnFloor(const Document& doc, int index) {
    const EditorState& e = doc.editor;
    return e.curPlan >= 0 && e.curPlan < PLAN_COUNT && e.curFloor >= 0 && e.curFloor < MAX_FLOORS && index >= 0 &&
           index < doc.model.kabeCount[e.curPlan][e.curFloor];
}

// Builds the element set that the strength functions take from the controls, but the length is the
// wall's effective length in the KABE_CASE_BOTH results. It therefore follows the last
// calculation, not the controls; the direction and face flags are fixed.
KabeYouso YousoOf(const Document& doc, const KabeHenkouRec& c) {
    const EditorState& e = doc.editor;
    KabeYouso a{};
    a.shurui = c.shurui, a.tairyokunashi = c.tairyokunashi;
    a.suji = c.suji, a.tanbu = c.tanbu, a.tasuki = c.tasuki, a.tsuchi = c.tsuchi;
    a.menzai1 = c.menzai1, a.menzai2 = c.menzai2, a.luDoubuchi = c.luDoubuchi, a.rdDoubuchi = c.rdDoubuchi;
    a.takasa = c.takasa, a.sujiTakasa = c.sujiTakasa, a.tsuchiTakasa = c.tsuchiTakasa;
    a.luTakasa = c.luTakasa, a.rdTakasa = c.rdTakasa;
    a.length = doc.strength.kabeKeisan[e.curPlan][e.curFloor][c.index][KABE_CASE_BOTH].effectiveLength;
    a.direction = 0, a.floor = e.curFloor, a.faceFlag1 = 1, a.faceFlag2 = 2;
    return a;
}

} // namespace

// Starting from the wall means that any field not merged below is taken from the wall as it
// stands.
KabeHenkouRec KabeControlsMerged(const KabeHenkouRec& wall, const KabeHenkouRec& atShow, const KabeHenkouRec& now) {
    KabeHenkouRec r = wall;
    Keep(r.shurui, wall.shurui, atShow.shurui, now.shurui);
    Keep(r.takasa, wall.takasa, atShow.takasa, now.takasa);
    Keep(r.tairyokunashi, wall.tairyokunashi, atShow.tairyokunashi, now.tairyokunashi);
    Keep(r.ishou, wall.ishou, atShow.ishou, now.ishou);
    Keep(r.naigai, wall.naigai, atShow.naigai, now.naigai);
    Keep(r.sayuu, wall.sayuu, atShow.sayuu, now.sayuu);
    Keep(r.suji, wall.suji, atShow.suji, now.suji);
    Keep(r.tanbu, wall.tanbu, atShow.tanbu, now.tanbu);
    Keep(r.tasuki, wall.tasuki, atShow.tasuki, now.tasuki);
    Keep(r.tsuchi, wall.tsuchi, atShow.tsuchi, now.tsuchi);
    Keep(r.menzai1, wall.menzai1, atShow.menzai1, now.menzai1);
    Keep(r.menzai2, wall.menzai2, atShow.menzai2, now.menzai2);
    Keep(r.luDoubuchi, wall.luDoubuchi, atShow.luDoubuchi, now.luDoubuchi);
    Keep(r.rdDoubuchi, wall.rdDoubuchi, atShow.rdDoubuchi, now.rdDoubuchi);
    Keep(r.sodeHidari, wall.sodeHidari, atShow.sodeHidari, now.sodeHidari);
    Keep(r.sodeMigi, wall.sodeMigi, atShow.sodeMigi, now.sodeMigi);
    Keep(r.sujiTakasa, wall.sujiTakasa, atShow.sujiTakasa, now.sujiTakasa);
    Keep(r.tsuchiTakasa, wall.tsuchiTakasa, atShow.tsuchiTakasa, now.tsuchiTakasa);
    Keep(r.luTakasa, wall.luTakasa, atShow.luTakasa, now.luTakasa);
    Keep(r.rdTakasa, wall.rdTakasa, atShow.rdTakasa, now.rdTakasa);
    Keep(r.rekka, wall.rekka, atShow.rekka, now.rekka);
    return r;
}

void KabeChangeOK(Document& doc, Prompter& ask, MainWindowPort& window, const KabeHenkouRec& controls) {
    KabeHenkouRec& h = doc.editor.kabeHenkou;
    // The weight and index of the record survive the copy of the controls, so the OK cannot point
    // the change at another wall.
    const int omosa = h.omosa, index = h.index;
    const double omosaValue = h.omosaValue;
    h = controls;
    h.omosa = omosa, h.omosaValue = omosaValue, h.index = index;
    // result is OK even on the early returns below; only stored tells the caller that the wall was
    // written.
    h.result = KABE_HENKOU_OK;
    h.stored = 0;
    // Braces from 2 on and mud walls from 2 on are real elements; 無し and 不明 are not.
    if (h.shurui == KABE_ZENKAIKOU && (h.suji >= 2 || h.tsuchi >= 2)) {
        ask.Ask("耐力無壁には耐力要素は入れられません。\n\n", "壁入力問い合わせ", PromptIcon::Question,
                PromptButtons::Ok);
        return;
    }
    // Any answer but はい leaves the wall unchanged, with stored still 0.
    if (h.shurui != KABE_MUKAIKOU && h.suji >= 2 &&
        ask.Ask("有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n", "壁入力問い合わせ",
                PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    // Both questions and the index check come before PushUndo, so a refused or invalid change
    // leaves no empty undo step.
    if (!KabeOnFloor(doc, index))
        return;
    // The snapshot must precede the write so that this change can be taken back.
    PushUndo(doc, window);
    KabeRec& w = doc.model.kabe[doc.editor.curPlan][doc.editor.curFloor][index];
    FillKabeElements(w, h);
    h.stored = 1;
}

void KabeChangeDelete(Document& doc, MainWindowPort& window) {
    // The snapshot comes before the result is set, so the deletion that the result asks for can be
    // undone.
    PushUndo(doc, window);
    doc.editor.kabeHenkou.result = KABE_HENKOU_DELETE;
}

void KabeChangeFront(Document& doc, MainWindowPort& window) {
    // As with delete, a snapshot is taken first so the change that the result asks for can be
    // undone.
    PushUndo(doc, window);
    doc.editor.kabeHenkou.result = KABE_HENKOU_FRONT;
}

void KabeChangeCancel(EditorState& e) {
    // Cancel takes no snapshot, as nothing changes.
    e.kabeHenkou.result = KABE_HENKOU_CANCEL;
}

// Copies the controls into the tool's settings, with the fire rating kept in kabeRekkaSettei, and
// marks the result as cancel so the wall itself stays as it was.
void KabeGetElements(EditorState& e, const KabeHenkouRec& c) {
    KabeSetteiRec& s = e.kabeSettei;
    s.shurui = c.shurui, s.suji = c.suji, s.tsuchi = c.tsuchi, s.tanbu = c.tanbu, s.tasuki = c.tasuki;
    s.menzai1 = c.menzai1, s.menzai2 = c.menzai2;
    e.kabeRekkaSettei = c.rekka;
    s.ishou = c.ishou, s.sodeHidari = c.sodeHidari, s.sodeMigi = c.sodeMigi, s.naigai = c.naigai, s.sayuu = c.sayuu;
    s.takasa = c.takasa, s.sujiTakasa = c.sujiTakasa, s.tsuchiTakasa = c.tsuchiTakasa;
    s.luTakasa = c.luTakasa, s.rdTakasa = c.rdTakasa;
    e.kabeHenkou.result = KABE_HENKOU_CANCEL;
}

// The reverse of KabeGetElements: it fills a copy of c from the settings and leaves its index and
// weight as they were.
KabeHenkouRec KabePasteElements(const EditorState& e, KabeHenkouRec c) {
    const KabeSetteiRec& s = e.kabeSettei;
    c.shurui = s.shurui, c.suji = s.suji, c.tanbu = s.tanbu, c.tsuchi = s.tsuchi, c.tasuki = s.tasuki;
    c.menzai1 = s.menzai1, c.menzai2 = s.menzai2;
    c.rekka = e.kabeRekkaSettei;
    c.ishou = s.ishou, c.sodeHidari = s.sodeHidari, c.sodeMigi = s.sodeMigi, c.naigai = s.naigai, c.sayuu = s.sayuu;
    c.takasa = s.takasa, c.sujiTakasa = s.sujiTakasa, c.tsuchiTakasa = s.tsuchiTakasa;
    c.luTakasa = s.luTakasa, c.rdTakasa = s.rdTakasa;
    return c;
}

double KabeChangeStrength(const Document& doc, const KabeHenkouRec& c) {
    // An index off the floor gives 0 rather than reading kabeKeisan out of range.
    if (!KabeOnFloor(doc, c.index))
        return 0.0;
    return CalcKabeStrength(doc.model, doc.overview, doc.editor.curPlan, YousoOf(doc, c));
}

double KabeChangeStiffness(const Document& doc, const KabeHenkouRec& c) {
    // The same guard as for the strength: an invalid index yields 0.
    if (!KabeOnFloor(doc, c.index))
        return 0.0;
    return CalcKabeStiffness(doc.model, doc.overview, doc.editor.curPlan, YousoOf(doc, c));
}
