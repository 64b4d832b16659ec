/*
 * Tests ResetModel in its three modes on a document changed everywhere. SetUp moves counts, grid,
 * undo, settings, editor and page state away from their defaults. ExpectCommonReset checks what
 * every mode restores, and also the fields no mode touches. Each test then checks its own mode:
 * RESET_NEW restores storeys and settings and calls the tool dialogs once, RESET_STARTUP skips the
 * tool dialogs, and RESET_BEFORE_LOAD keeps storeys, settings and the file path.
 */
#include "model/Reset.h"

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "model/Title.h"
#include "editor/Undo.h"

namespace {

// A document that has been worked on: elements everywhere, undo steps, settings away from their defaults.
class ResetTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    Overview& o = doc->overview;
    EditorState& e = doc->editor;

    void SetUp() override {
        m.module = 1.0;
        m.toorishinX[3] = 17.0;
        m.toorishinYKind[4] = 2;
        // One record counted on floor 2 of every plan slot and every kind, so the check that all
        // counts are zero covers each kind.
        for (int s = 0; s < PLAN_SLOTS; ++s)
            ForEachKind(m, [&](auto kind) { kind.count[s][2] = 1; });
        // The undo step is pushed so there is history to clear. The reset must bring `undoPos`
        // back to 0 and disable both undo and redo buttons.
        PushUndo(*doc, port);
        m.kaisuu[0] = 2;
        m.kaisuu[2] = 0;
        m.kaidaka[1][0] = 3.3;
        m.kenchikuMenseki[2] = 99.0;
        m.tsuchiYouso[2].tairyoku = 9.9;
        o.shindanHou = 2;
        o.hitsuyouHou = 0;
        o.tairyokuNashiHenshin = 21;
        o.kaberyouMensekiInput[1][2] = 5.0;
        o.regionKaberyouMensekiInput[3][0][1] = 6.0;
        o.z = 0.8;
        o.tanpekiJogai = 0;
        o.sonzaiTensuu[3] = 0;
        o.rekkaTensuu[0] = 2;
        e.dispHashiraNchi = 1;
        e.dispKaishu = 0;
        e.toorishinCheckOnce = 0;
        e.curPlan = 2;
        e.curFloor = 1;
        e.inputMode = 3;
        e.yukaShape = 1;
        e.scaleDenom = 150;
        e.pixPerMetre = 26.0;
        e.modified = 1;
        e.filePath = "/home/u/house.kzm";
        e.yukaSettei.shiyou = 4;
        e.yukaSettei.kaju = 600.0;
        e.yukashiyouShiyou = 3;
        e.kisoShurui = 2;
        e.senColor = 0xFF;
        doc->pages.curPage[5] = 4;
        doc->pages.pageCount[12] = 7;
    }

    void ExpectCommonReset() {
        for (int s = 0; s < PLAN_SLOTS; ++s)
            ForEachKind(m, [&](auto kind) {
                for (int f = 0; f < MAX_FLOORS; ++f)
                    EXPECT_EQ(kind.count[s][f], 0);
            });
        EXPECT_DOUBLE_EQ(m.toorishinX[3], 3.0);
        EXPECT_DOUBLE_EQ(m.toorishinY[199], 199.0);
        EXPECT_EQ(m.toorishinYKind[4], 0);
        EXPECT_EQ(m.toorishinXRef, 50);
        EXPECT_EQ(m.toorishinYRef, 50);
        // The view scale returns to 1/75 at 53 pixels per metre.
        EXPECT_EQ(e.scaleDenom, 75);
        EXPECT_DOUBLE_EQ(e.pixPerMetre, 53.0);
        EXPECT_EQ(m.undoPos, 0);
        EXPECT_FALSE(port.modoruEnabled);
        EXPECT_FALSE(port.susumuEnabled);
        EXPECT_EQ(e.curPlan, 0);
        EXPECT_EQ(e.curFloor, 0);
        EXPECT_EQ(port.selectedPlan, 0);
        EXPECT_EQ(port.selectedFloor, 0);
        EXPECT_EQ(e.inputMode, -1);
        EXPECT_EQ(e.yukaShape, 0);
        EXPECT_EQ(e.yukaSettei.shiyou, 0);
        EXPECT_DOUBLE_EQ(e.yukaSettei.kaju, 600.0);
        EXPECT_EQ(e.yukashiyouShiyou, 12);
        EXPECT_EQ(e.kisoShurui, 1);
        EXPECT_EQ(e.senColor, 0);
        EXPECT_EQ(o.sonzaiTensuu[3], 4);
        EXPECT_EQ(o.sonzaiTensuu[11], 1);
        EXPECT_EQ(o.rekkaTensuu[0], 0);
        EXPECT_EQ(doc->pages.curPage[5], 1);
        EXPECT_EQ(doc->pages.pageCount[12], 1);
        EXPECT_EQ(e.modified, 0);
        // Never touched by any reset.
        EXPECT_DOUBLE_EQ(m.module, 1.0);
        EXPECT_DOUBLE_EQ(m.kaidaka[1][0], 3.3);
        EXPECT_DOUBLE_EQ(m.kenchikuMenseki[2], 99.0);
        EXPECT_DOUBLE_EQ(m.tsuchiYouso[2].tairyoku, 9.9);
        EXPECT_DOUBLE_EQ(o.z, 0.8);
        EXPECT_EQ(o.tanpekiJogai, 0);
    }
};

TEST_F(ResetTest, NewFileRestoresDefaultsAndKeepsWhatCarriesOver) {
    const int before = port.toolDialogCalls;
    // RESET_NEW is the only mode shown to call the tool dialogs, exactly once.
    ResetModel(*doc, port, RESET_NEW);
    ExpectCommonReset();
    EXPECT_EQ(port.toolDialogCalls, before + 1);
    for (int p = 0; p < PLAN_COUNT; ++p)
        EXPECT_EQ(m.kaisuu[p], 1);
    // With storey value 1, floor index 1 is enabled and 2 is not. In the before-load test, plan 0
    // kept at 2 enables both.
    EXPECT_TRUE(port.floorEnabled[1]);
    EXPECT_FALSE(port.floorEnabled[2]);
    EXPECT_EQ(o.shindanHou, 1);
    EXPECT_EQ(o.hitsuyouHou, 2);
    EXPECT_EQ(o.tairyokuNashiHenshin, 1);
    EXPECT_EQ(o.yobiSettei2, 1);
    EXPECT_EQ(o.desumiAsTop, 1);
    EXPECT_EQ(o.setsugouRefine, 1);
    EXPECT_EQ(o.rekkaPercent, 100);
    EXPECT_DOUBLE_EQ(o.kaberyouMensekiInput[1][2], 0.0);
    EXPECT_DOUBLE_EQ(o.regionKaberyouMensekiInput[3][0][1], 0.0);
    EXPECT_EQ(e.dispHashiraNchi, 0);
    EXPECT_EQ(e.dispKaishu, 1);
    EXPECT_EQ(e.toorishinCheckOnce, 1);
    // The untitled name goes through the "ヨタリム [%s]" format into both the window caption and
    // `titleText`.
    EXPECT_EQ(e.filePath, "無題");
    EXPECT_EQ(port.caption, "ヨタリム [無題]");
    EXPECT_EQ(e.titleText, "ヨタリム [無題]");
}

TEST_F(ResetTest, StartUpDoesNotTouchTheToolDialogs) {
    const int before = port.toolDialogCalls;
    // RESET_STARTUP does everything common, including the untitled path, but leaves the tool
    // dialog count unchanged.
    ResetModel(*doc, port, RESET_STARTUP);
    ExpectCommonReset();
    EXPECT_EQ(port.toolDialogCalls, before);
    EXPECT_EQ(e.filePath, "無題");
}

TEST_F(ResetTest, BeforeALoadKeepsStoreysPathAndSettings) {
    // The caption is rebuilt from the kept path, not from the untitled name.
    ResetModel(*doc, port, RESET_BEFORE_LOAD);
    ExpectCommonReset();
    EXPECT_EQ(m.kaisuu[0], 2);
    EXPECT_EQ(m.kaisuu[2], 0);
    EXPECT_TRUE(port.floorEnabled[1]); // from the storeys of the previous house's plan 0
    EXPECT_TRUE(port.floorEnabled[2]);
    EXPECT_EQ(o.shindanHou, 2);
    EXPECT_EQ(o.hitsuyouHou, 0);
    EXPECT_EQ(o.tairyokuNashiHenshin, 21);
    EXPECT_DOUBLE_EQ(o.kaberyouMensekiInput[1][2], 5.0);
    EXPECT_EQ(e.dispHashiraNchi, 1);
    EXPECT_EQ(e.toorishinCheckOnce, 0);
    EXPECT_EQ(e.filePath, "/home/u/house.kzm");
    EXPECT_EQ(port.caption, "ヨタリム [/home/u/house.kzm]");
}

TEST(TitleTest, FormatTitle) {
    EXPECT_EQ(FormatTitle("ヨタリム [%s]", "無題"), "ヨタリム [無題]");
    // Only the first %s takes the path and %% becomes a single %. A %s inside the path is inserted
    // as text, and a later %s in the format stays as written.
    EXPECT_EQ(FormatTitle("100%% [%s] %s", "a%sb"), "100% [a%sb] %s");
    // A format without %s is returned as it stands, and the path is ignored.
    EXPECT_EQ(FormatTitle("no path", "x"), "no path");
}

} // namespace
