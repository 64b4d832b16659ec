// The reset to an untitled house. What it leaves alone matters as much as what it sets: the module, the storey
// heights, areas and weight classes, the overview record and the element library carry over into a new house.
#include "model/Reset.h"

#include "model/ClearResults.h"
#include "model/NewDocument.h"
#include "model/Title.h"
#include "model/UndoRing.h"
#include "platform/MainWindowPort.h"
#include "state/Document.h"

namespace {

constexpr int SONZAI_TENSUU_DEFAULT[REKKA_KOUMOKU_COUNT] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};

void ResetSettings(FileState& doc) {
    Overview& o = doc.overview;
    EditorState& e = doc.editor;
    o.shindanHouSub = 0;
    o.shindanHou = 1;
    o.hitsuyouHou = 2;
    o.banHou = 0;
    o.houhou = 0;
    o.qeHou = 0;
    o.yobiSettei = 0;
    o.yobiSettei2 = 1;
    o.kaberyouMensekiMode = 0;
    o.rekkaPercent = 100;
    o.hikinukiKeisan = 0;
    e.dispKaishuChuui = 1;
    e.dispOukazai = 1;
    e.dispKabeYouso = 1;
    e.dispKabeTairyoku = 1;
    e.dispKabeTeigen = 1;
    e.dispHashiraNchi = 0;
    e.dispKaishu = 1;
    o.kaishuRekkaMode = 0;
    o.sujikaiHoukou = 0;
    o.nanameKabe = 0;
    o.tairyokuNashiHenshin = 1;
    o.desumiAsTop = 1;
    e.dispTakaiKabe = 0;
    o.juushinMode = 1;
    o.setsugouRefine = 1;
    o.yobiSettei4 = 0;
    o.kabeBairitsuMode = 0;
    e.toorishinCheckOnce = 1;
    e.dispSnow = 0;
    o.yousoNashiZero = 0;
    o.reductionBlend = 0;
    for (auto& plan : o.kaberyouMensekiInput)
        for (double& v : plan)
            v = 0.0;
    for (auto& side : o.regionKaberyouMensekiInput)
        for (auto& plan : side)
            for (double& v : plan)
                v = 0.0;
}

} // namespace

void ResetFileState(FileState& doc, MainWindowPort& port, int kind) {
    Model& m = doc.model;
    EditorState& e = doc.editor;
    const bool fresh = kind == RESET_STARTUP || kind == RESET_NEW;

    // 1-2. A regular grid at the current module.
    for (int i = 0; i < m.toorishinXCount && i < GRID_LINES; ++i) {
        m.toorishinX[i] = i * m.module;
        m.toorishinXKind[i] = TOORISHIN_MAIN;
    }
    for (int i = 0; i < m.toorishinYCount && i < GRID_LINES; ++i) {
        m.toorishinY[i] = i * m.module;
        m.toorishinYKind[i] = TOORISHIN_MAIN;
    }
    m.toorishinXRef = 50;
    m.toorishinYRef = 50;

    // 3.
    e.scaleDenom = 75;
    e.pixPerMetre = static_cast<double>(4000 / e.scaleDenom);

    // 4. Every count of every slot; stale records stay.
    ForEachKind(m, [](auto k) {
        for (auto& slot : k.count)
            for (int& c : slot)
                c = 0;
    });

    // 5-6.
    if (fresh) {
        for (int& k : m.kaisuu)
            k = 1;
        ResetSettings(doc);
    }

    // 7.
    ClearUndo(doc, port);

    // 8. The floor radios see the storeys of plan 0 as they stand (the previous house's before a load).
    e.curPlan = 0;
    e.curFloor = 0;
    port.SelectPlanRadio(0);
    port.SetFloorRadioEnabled(2, m.kaisuu[0] >= 2);
    port.SetFloorRadioEnabled(1, m.kaisuu[0] >= 1);
    port.SelectFloorRadio(0);

    // 9.
    e.inputMode = MODE_NONE;
    e.yukaShape = 0;
    port.ClearModeRadios();

    // 10. At start-up the tool dialogs do not exist yet.
    if (kind == RESET_NEW || kind == RESET_BEFORE_LOAD)
        port.ShowToolDialog();

    // 11.
    e.yukaSettei.shiyou = NIKAI_YUKA;
    e.yukashiyouShiyou = 12;
    e.yukashiyouHiuchi = 0;
    e.kisoShurui = KISO_2;
    e.senShurui = SEN_HOSOSEN;
    e.senColor = 0;

    // 12-13.
    if (fresh)
        e.filePath = UNTITLED;
    UpdateTitle(e, port);

    // 14.
    for (int i = 0; i < REKKA_KOUMOKU_COUNT; ++i) {
        doc.overview.sonzaiTensuu[i] = SONZAI_TENSUU_DEFAULT[i];
        doc.overview.rekkaTensuu[i] = 0;
    }

    // 15.
    for (int k = 0; k < PAGE_KINDS; ++k) {
        doc.pages.curPage[k] = 1;
        doc.pages.pageCount[k] = 1;
    }

    // 16.
    e.modified = 0;
}

void ResetModel(Document& doc, MainWindowPort& port, int kind) {
    ResetFileState(doc, port, kind);
    // Nothing of the previous house's calculation may show in the next one. At start-up there is none: the results
    // are still the zero pages the document was made with, and writing them would map them all in.
    if (kind != RESET_STARTUP)
        ClearResults(doc);
}

void StartDocument(Document& doc, MainWindowPort& port) {
    ResetModel(doc, port, RESET_STARTUP);
}

std::unique_ptr<Document> StartedDocument(MainWindowPort& port) {
    auto doc = NewDocument();
    StartDocument(*doc, port);
    return doc;
}

std::unique_ptr<Document> StartedDocument() {
    NullMainWindowPort port;
    return StartedDocument(port);
}
