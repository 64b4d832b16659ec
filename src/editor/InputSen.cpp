// Free-line input and the free-line dialogs' settings.
#include "editor/InputSen.h"

#include "editor/SegmentSearch.h"
#include "model/ModelIndex.h"
#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "platform/Number.h"
#include "state/Document.h"

namespace {

// Offsets up to one metre either way pass; the bounds themselves too.
bool FarOffset(const double (&offset)[4]) {
    // The limits are inclusive: an offset of -1.0 passes, while -1.0001 triggers the question.
    for (double v : offset)
        if (v < -1.0 || v > 1.0)
            return true;
    return false;
}

} // namespace

int InputSen(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2) {
    EditorState& e = doc.editor;
    const int p = e.curPlan, f = e.curFloor;
    if ((x1 == x2 && y1 == y2) || !OnPlan(p) || f < 0 || f >= MAX_FLOORS)
        return 0;
    Model& m = doc.model;
    int& count = m.senCount[p][f];
    const int n = UsedCount(count, MAX_SEN);
    const int found = FindSegment(m.sen[p][f], n, x1, y1, x2, y2);
    // Drawing an existing segment again deletes it. count is set to n first so that DeleteRecord
    // works from the same count the search used.
    if (found >= 0) {
        PushUndo(doc, port);
        count = n;
        DeleteRecord(m.sen[p][f], count, found);
        return 1;
    }
    if (n >= MAX_SEN)
        return 0;
    // The offset dialog may change senOffset and senOffsetKeep; if it is cancelled, the function
    // returns 1 and no line is stored.
    if (e.senOffsetOn == 1 && !dialogs.AdjustSenOffset(e.senOffset, e.senOffsetKeep))
        return 1;
    // Kept offsets are asked about again: the line may have been drawn far from where it was meant.
    if (FarOffset(e.senOffset) &&
        dialogs.Questions().Ask("元の位置と離れますが。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
                                "オフセット入力問い合わせ", PromptIcon::Question,
                                PromptButtons::YesNo) == PromptAnswer::No)
        return 0;
    // The undo step is taken only after every question has passed, so a No leaves no extra step.
    PushUndo(doc, port);
    SenRec& r = m.sen[p][f][n]; // its reserved field stays as the slot held it
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    r.ox1 = e.senOffset[0], r.oy1 = e.senOffset[1], r.ox2 = e.senOffset[2], r.oy2 = e.senOffset[3];
    r.shurui = e.senShurui;
    r.color = e.senColor;
    count = n + 1;
    // Without keep, the offsets return to zero after each line. With keep, they carry over to the
    // next line and face the far-offset question again.
    if (e.senOffsetKeep == 0)
        for (double& v : e.senOffset)
            v = 0.0;
    return 1;
}

int SenKindOfItem(int item) {
    // Item 0 or below gives SEN_HOSOSEN and item 1 gives SEN_NAKASEN; every later item gives item
    // - 1, so item 4 gives kind 3.
    return item <= 0 ? SEN_HOSOSEN : item == 1 ? SEN_NAKASEN : item - 1;
}

int SenItemOfKind(int kind) {
    // This is the inverse of SenKindOfItem; any kind outside SEN_FUTOSEN..SEN_NITEN_KUSARISEN,
    // other than SEN_NAKASEN, shows item 0.
    return kind == SEN_NAKASEN ? 1 : kind >= SEN_FUTOSEN && kind <= SEN_NITEN_KUSARISEN ? kind + 1 : 0;
}

void SetSenOffsetFromCombo(double (&offset)[4], int combo, std::string_view text) {
    if (combo < 0 || combo > 3)
        return;
    const double v = ParseTypedDouble(text);
    // Combos 1 and 3 hold Y, so typing "0.303" in combo 1 stores -0.303. Zero is not negated,
    // which keeps -0.0 out of the stored offset.
    offset[combo] = combo % 2 == 1 && v != 0.0 ? -v : v;
}

std::string SenOffsetComboText(const double (&offset)[4], int combo) {
    if (combo < 0 || combo > 3)
        return std::string();
    // The Y sign is undone for display; a stored -0.303 in combo 1 shows as "  0.303" at width 7
    // with three decimals.
    const double v = combo % 2 == 1 && offset[combo] != 0.0 ? -offset[combo] : offset[combo];
    return FormatFixed(v, 7, 3);
}
