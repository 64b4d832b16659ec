// Text input and the clearing of a floor's texts.
#include "editor/InputMoji.h"

#include <string>

#include "model/ModelIndex.h"
#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "platform/Text.h"
#include "state/Document.h"

// Entries starting with "*" are the orientation marks that IsMark tests.
const std::u16string_view MOJI_PRESETS[MOJI_PRESET_COUNT] = {
    u"",        u"居間",         u"台所", u"食堂",  u"ＬＤＫ", u"ＤＫ",  u"玄関",  u"ホール", u"廊下",
    u"和室",    u"和８",         u"和６", u"和4.5", u"洋室",   u"洋８",  u"洋６",  u"洋4.5",  u"洗面",
    u"浴室",    u"納戸",         u"便所", u"@便所", u"押入",   u"@押入", u"物入",  u"@物入",  u"タンス",
    u"@タンス", u"クローゼット", u"出窓", u"@出窓", u"戸袋",   u"@戸袋", u"階段←", u"→階段",  u"@階段←",
    u"@→階段",  u"*0",           u"*90",  u"*180",  u"*270",
};

namespace {

// Each axis must hold the same two coordinates in either order. For example, a text stored from
// (2,3) to (5,7) also matches a click from (5,3) to (2,7).
bool SameBox(const MojiRec& r, int x1, int y1, int x2, int y2) {
    const bool xs = (r.x1 == x1 && r.x2 == x2) || (r.x1 == x2 && r.x2 == x1);
    const bool ys = (r.y1 == y1 && r.y2 == y2) || (r.y1 == y2 && r.y2 == y1);
    return xs && ys;
}

bool IsMark(std::u16string_view text) {
    return !text.empty() && text[0] == u'*';
}

// The reason an orientation mark may not join floor f of plan p, or nullptr. A floor holds one mark, and the first
// and second floors must show the same north.
const char* MarkRefusal(const Model& m, int p, int f, std::u16string_view mark) {
    // A mark already on this floor refuses the new one, whatever its angle.
    for (int i = 0; i < UsedCount(m.mojiCount[p][f], MAX_MOJI); ++i)
        if (IsMark(TextView(m.moji[p][f][i].name)))
            return "方位は一つのみ入力出来ます。\n\n入力済みの方位を消去して下さい。";
    // Only the first two floors are compared, each against the other. A "*90" on floor 0 refuses a
    // "*0" on floor 1, while floor 2 is never compared.
    if (f == 0 || f == 1) {
        const int other = 1 - f;
        for (int i = 0; i < UsedCount(m.mojiCount[p][other], MAX_MOJI); ++i) {
            const std::u16string_view t = TextView(m.moji[p][other][i].name);
            if (IsMark(t) && t != mark)
                return "他階の方位が異なります。\n\n確認して下さい。";
        }
    }
    return nullptr;
}

} // namespace

int InputMoji(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2) {
    EditorState& e = doc.editor;
    const int p = e.curPlan, f = e.curFloor;
    if (!OnPlan(p) || f < 0 || f >= MAX_FLOORS)
        return 0;
    Model& m = doc.model;
    int& count = m.mojiCount[p][f];
    const int n = UsedCount(count, MAX_MOJI);
    // Clicking an existing box deletes it and lifts its text into mojiName, so the next box places
    // that text.
    for (int i = 0; i < n; ++i) {
        if (SameBox(m.moji[p][f][i], x1, y1, x2, y2)) {
            PushUndo(doc, port);
            e.mojiName = std::u16string(TextView(m.moji[p][f][i].name));
            count = n;
            DeleteRecord(m.moji[p][f], count, i);
            return 1;
        }
    }
    if (n >= MAX_MOJI)
        return 0;
    std::u16string text = e.mojiName;
    // A cancelled dialog returns 1 and leaves the model and mojiName as they were.
    if (!dialogs.ChangeMojiText(text))
        return 1;
    e.mojiName = text;
    // r is a copy of the slot. The model is written only after the mark check passes and the undo
    // step is taken, so a refusal leaves the floor untouched.
    MojiRec r = m.moji[p][f][n]; // its reserved field stays as the slot held it
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    CopyText(r.name, text);
    // The check reads r.name after CopyText, so the refusal compares the text as it would be
    // stored.
    if (IsMark(TextView(r.name))) {
        if (const char* refusal = MarkRefusal(m, p, f, TextView(r.name))) {
            dialogs.Questions().Ask(refusal, "方位入力エラー", PromptIcon::Error, PromptButtons::Ok);
            return 0;
        }
    }
    PushUndo(doc, port);
    m.moji[p][f][n] = r;
    count = n + 1;
    return 1;
}

bool ClearFloorMoji(Document& doc, MainWindowPort& port, Prompter& prompter) {
    // The question comes before the plan and floor are checked, so a Yes on an invalid floor still
    // returns false without an undo step.
    if (prompter.Ask("この階の全ての室名等を消去します。\n\n本当に消去しますか？", "全て消去の確認",
                     PromptIcon::Information, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    EditorState& e = doc.editor;
    if (!OnPlan(e.curPlan) || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return false;
    PushUndo(doc, port);
    int& count = doc.model.mojiCount[e.curPlan][e.curFloor];
    // Without this a close would drop the deletion without asking to save.
    if (count > 0)
        e.modified = 1;
    // Only the count is reset; the records keep their slots.
    count = 0;
    return true;
}
