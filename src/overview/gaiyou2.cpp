// Values derived from the building overview record.
#include "overview/gaiyou2.h"

#include "model/Document.h"
#include "overview/Overview.h"
#include "platform/MainWindowPort.h"

void CommitOverviewSettings(Document& doc, MainWindowPort& port) {
    Overview& o = doc.overview;
    EditorState& e = doc.editor;
    o.z = 1.0;
    o.snowDepth = 0.0;
    if (e.gaiyouConfirmPending == 0)
        e.modified = 1;
    e.gaiyouConfirmPending = 0;
    // 調査員 categories (2, 3) carry the surveyor edition's name.
    e.titleFormat = o.shindanKubun >= 2 ? "ソラテン [%s]" : "ヨタリム [%s]";
    UpdateTitle(e, port);
    o.shindanHouSub = 0;
    o.shindanHou = 2;
    o.hitsuyouHou = 2;
    o.banHou = 0;
    o.houhou = 0;
    o.qeHou = 0;
    o.yobiSettei = 0;
}
