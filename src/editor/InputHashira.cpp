// Column input and the column change dialog's decisions.
#include "editor/InputHashira.h"

#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "state/Document.h"

namespace {

// The attributes the dialogs set, in the order of the change dialog's exchange record.
constexpr int HashiraRec::*COLUMN_FIELDS[] = {&HashiraRec::kanamono, &HashiraRec::desumi,  &HashiraRec::zaishu,
                                              &HashiraRec::danmenX,  &HashiraRec::danmenY, &HashiraRec::rekka};
constexpr int HashiraHenkouRec::*HENKOU_FIELDS[] = {&HashiraHenkouRec::kanamono, &HashiraHenkouRec::desumi,
                                                    &HashiraHenkouRec::zaishu,   &HashiraHenkouRec::danmenX,
                                                    &HashiraHenkouRec::danmenY,  &HashiraHenkouRec::rekka};
constexpr int HashiraControlsRec::*CONTROL_FIELDS[] = {&HashiraControlsRec::kanamono, &HashiraControlsRec::desumi,
                                                       &HashiraControlsRec::zaishu,   &HashiraControlsRec::danmenX,
                                                       &HashiraControlsRec::danmenY,  &HashiraControlsRec::rekka};
constexpr int FIELD_COUNT = 6;

int FindHashira(const HashiraRec* rows, int count, int x, int y) {
    for (int i = 0; i < count; ++i)
        if (rows[i].x == x && rows[i].y == y)
            return i;
    return -1;
}

// A control with a selection replaces the remembered choice; without one the last choice holds.
void Choose(int control, int& remembered) {
    if (control >= 0)
        remembered = control;
}

// The new column's attributes from the tool dialog; every choice is remembered for the next one.
HashiraRec NewHashira(EditorState& e, const HashiraControlsRec& tool, int x, int y) {
    HashiraSetteiRec& s = e.hashiraSettei;
    Choose(tool.shurui, s.shurui);
    Choose(tool.kanamono, s.kanamono);
    Choose(tool.desumi, s.desumi);
    Choose(tool.zaishu, s.zaishu);
    Choose(tool.danmenX, s.danmenX);
    Choose(tool.danmenY, s.danmenY);
    Choose(tool.rekka, e.hashiraRekkaSettei);
    HashiraRec h{};
    h.x = x, h.y = y;
    h.shurui = s.shurui;
    // A through column needs the floor it spans: 通し柱(1-2) has none above ３階, 通し柱(2-3) none below ２階.
    if ((h.shurui == HASHIRA_TOOSHI_12 && e.curFloor == 2) || (h.shurui == HASHIRA_TOOSHI_23 && e.curFloor == 0))
        h.shurui = HASHIRA_KUDA;
    h.kanamono = s.kanamono;
    h.desumi = s.desumi;
    h.zaishu = s.zaishu;
    h.danmenX = s.danmenX;
    h.danmenY = s.danmenY;
    h.rekka = e.hashiraRekkaSettei;
    return h;
}

int AddHashira(Document& doc, MainWindowPort& port, const HashiraControlsRec& tool, int x, int y) {
    Model& m = doc.model;
    EditorState& e = doc.editor;
    const int p = e.curPlan, f = e.curFloor;
    int& count = m.hashiraCount[p][f];
    if (count >= MAX_HASHIRA)
        return 0;
    PushUndo(doc, port);
    HashiraRec& added = m.hashira[p][f][count++];
    added = NewHashira(e, tool, x, y);

    const int partner = PartnerFloor(added.shurui, f);
    if (partner < 0)
        return 1;
    int& partnerCount = m.hashiraCount[p][partner];
    // A column already standing there becomes this one's other half, whatever its attributes.
    if (const int i = FindHashira(m.hashira[p][partner], partnerCount, x, y); i >= 0) {
        m.hashira[p][partner][i].shurui = added.shurui;
        return 1;
    }
    if (partnerCount >= MAX_HASHIRA) {
        added.shurui = HASHIRA_KUDA;
        return 0;
    }
    m.hashira[p][partner][partnerCount++] = added;
    return 1;
}

// Whether the wall counts for nothing once the column at one of its ends is gone. A window or door wall keeps its
// strength only under one combination of settings (shindanHou 0 with 方法２ and qeHou other than 1), which the
// overview's OK never leaves in place.
bool LosesStrength(const Overview& o, const KabeRec& k) {
    if (k.shurui == KABE_MUKAIKOU)
        return true;
    if (k.shurui == KABE_MADO || k.shurui == KABE_TO)
        return !(o.shindanHou == 0 && o.houhou == 1 && o.qeHou != 1);
    return false;
}

int HenkouModeIn(const Document& doc, int x, int y) {
    const EditorState& e = doc.editor;
    const Model& m = doc.model;
    const KabeRec* walls = m.kabe[e.curPlan][e.curFloor];
    for (int i = 0; i < m.kabeCount[e.curPlan][e.curFloor]; ++i) {
        const KabeRec& k = walls[i];
        const bool endsHere = (k.x1 == x && k.y1 == y) || (k.x2 == x && k.y2 == y);
        if (endsHere && LosesStrength(doc.overview, k))
            return 1;
    }
    return 0;
}

int ChangeHashira(Document& doc, MainWindowPort& port, DialogPort& dialogs, int index, int x, int y) {
    Model& m = doc.model;
    EditorState& e = doc.editor;
    const int p = e.curPlan, f = e.curFloor;
    HashiraHenkouRec& h = e.hashiraHenkou;
    h.mode = HenkouModeIn(doc, x, y);
    const HashiraRec& shown = m.hashira[p][f][index];
    for (int k = 0; k < FIELD_COUNT; ++k)
        h.*HENKOU_FIELDS[k] = shown.*COLUMN_FIELDS[k];

    dialogs.HashiraChange(h);

    // The dialog is modal; the column is looked up again all the same before anything is written to it.
    const int i = FindHashira(m.hashira[p][f], m.hashiraCount[p][f], x, y);
    if (i < 0)
        return 1;
    HashiraRec& column = m.hashira[p][f][i];
    if (h.mode == HASHIRA_HENKOU_SETTEI) {
        PushUndo(doc, port);
        for (int k = 0; k < FIELD_COUNT; ++k)
            column.*COLUMN_FIELDS[k] = h.*HENKOU_FIELDS[k];
    } else if (h.mode == HASHIRA_HENKOU_SHOUKYO) {
        PushUndo(doc, port);
        const int partner = PartnerFloor(column.shurui, f);
        DeleteRecord(m.hashira[p][f], m.hashiraCount[p][f], i);
        // The other half of a through column stays as a 管柱 of its own floor.
        if (partner >= 0)
            for (int j = 0; j < m.hashiraCount[p][partner]; ++j)
                if (HashiraRec& other = m.hashira[p][partner][j]; other.x == x && other.y == y)
                    other.shurui = HASHIRA_KUDA;
    }
    return 1;
}

} // namespace

int PartnerFloor(int shurui, int floor) {
    if (shurui == HASHIRA_TOOSHI_12 && (floor == 0 || floor == 1))
        return 1 - floor;
    if (shurui == HASHIRA_TOOSHI_23 && (floor == 1 || floor == 2))
        return 3 - floor;
    return -1;
}

int InputHashira(Document& doc, MainWindowPort& port, DialogPort& dialogs, const HashiraControlsRec& tool, int x,
                 int y) {
    const EditorState& e = doc.editor;
    if (e.curPlan < 0 || e.curPlan >= PLAN_COUNT || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return 0;
    const Model& m = doc.model;
    const int i = FindHashira(m.hashira[e.curPlan][e.curFloor], m.hashiraCount[e.curPlan][e.curFloor], x, y);
    if (i < 0)
        return AddHashira(doc, port, tool, x, y);
    return ChangeHashira(doc, port, dialogs, i, x, y);
}

void HashiraChangeSettei(HashiraHenkouRec& h, const HashiraControlsRec& shown, const HashiraControlsRec& now) {
    h.mode = HASHIRA_HENKOU_SETTEI;
    for (int k = 0; k < FIELD_COUNT; ++k)
        if (now.*CONTROL_FIELDS[k] != shown.*CONTROL_FIELDS[k] && now.*CONTROL_FIELDS[k] >= 0)
            h.*HENKOU_FIELDS[k] = now.*CONTROL_FIELDS[k];
}
