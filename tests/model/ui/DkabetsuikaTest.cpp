/*
 * Drives the dialog through Qt mouse and key events over a started document with a scripted
 * prompter and dialog port. It checks the default box texts, that the brace unlock check box keeps
 * its state across Cancel, and that OK reads numbers leniently and marks the document modified. It
 * also checks that Cancel leaves library rows and the modified flag alone, and that Save and Load
 * through a temporary file bring rows back.
 */
#include "model/ui/Dkabetsuika.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/HouseFile.h"
#include "platform/DialogPort.h"

namespace {

// Members initialise in declaration order, so doc, m, prompter and dialogs exist before dlg is
// built from them.
class DkabetsuikaDlgTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TDkabetsuikaDlg dlg{*doc, dialogs};
    QTemporaryDir dir;

    void Open() {
        dlg.show();
        ASSERT_TRUE(dlg.isVisible());
    }
    QString Text(const char* name) { return dlg.Box(name)->text(); }
    bool On(const std::string& name) { return dlg.Box(name)->isEnabled(); }
    // Clicks six pixels in from the left edge, half way down, rather than at the centre of the
    // button.
    void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void Type(const char* name, const char* text) {
        QLineEdit* box = dlg.Box(name);
        // Clearing first makes the typed text replace the default rather than add to it.
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }
    // The file lies in the fixture's temporary directory, so each test starts without it.
    std::string File() { return dir.filePath(QStringLiteral("lib.zd1")).toStdString(); }
};

TEST_F(DkabetsuikaDlgTest, DefaultsShown) {
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("ダイアログ"));
    Open();
    ASSERT_EQ(dlg.PageControl1->count(), 6);
    EXPECT_EQ(dlg.PageControl1->tabText(0), QString::fromUtf8("面材１"));
    EXPECT_EQ(dlg.PageControl1->tabText(5), QString::fromUtf8("床仕様"));
    const std::pair<const char*, const char*> cases[] = {
        {"Emn4", "構造用合板(耐力壁)"},
        {"Emk4", "P1"},
        {"Emt4", " 5.20"},
        {"Emg4", " 860.00"},
        {"Emb4", " 2.50"},
        {"Ems4", "0"},
        {"Emd4", "0"},
        {"Eyn17", "その他１"},
        {"Eyb17", " 0.00"},
    };
    for (auto [name, text] : cases)
        EXPECT_EQ(Text(name), QString::fromUtf8(text)) << name;
    // Number boxes have input methods switched off, while the name box keeps them.
    EXPECT_TRUE(dlg.Box("Emt4")->testAttribute(Qt::WA_InputMethodEnabled) == false);
    EXPECT_TRUE(dlg.Box("Emn4")->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(dlg.Box("Ess14")->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Box("Etn7")->isVisibleTo(&dlg));
}

TEST_F(DkabetsuikaDlgTest, BraceUnlockKeptOverCancel) {
    Open();
    EXPECT_FALSE(On("Ess9"));
    Click(dlg.Csc);
    // Once Csc is checked, every field of these labels can be edited, but labels 1 and 2 stay
    // locked.
    for (int label : {3, 4, 5, 6, 7, 8, 9, 12, 13})
        for (char field : std::string("nktgbs"))
            EXPECT_TRUE(On(YousoBoxName('s', field, label))) << label << field;
    EXPECT_FALSE(On("Esn1") || On("Ess2"));
    Click(dlg.CancelBtn);
    EXPECT_FALSE(dlg.isVisible());
    Open();
    // Cancel hides the dialog without resetting Csc, so the unlock is still in force on reopening.
    EXPECT_TRUE(dlg.Csc->isChecked());
    EXPECT_TRUE(On("Ess9"));
    Click(dlg.Csc);
    EXPECT_FALSE(On("Ess9"));
    EXPECT_FALSE(On("Esn3"));
    EXPECT_TRUE(On("Esn10"));
}

TEST_F(DkabetsuikaDlgTest, LenientNumbersOnOkAndNothingOnCancel) {
    Open();
    Type("Emt40", "abc");
    Type("Emb40", "2.5kN");
    Click(dlg.OKBtn);
    // Box 40 maps to row 39. Text with no number reads as 0, and "2.5kN" keeps its leading 2.5.
    EXPECT_DOUBLE_EQ(m.menzaiYouso[39].tairyoku, 0.0);
    EXPECT_DOUBLE_EQ(m.menzaiYouso[39].kabeBairitsu, 2.5);
    EXPECT_EQ(doc->editor.modified, 1);

    doc->editor.modified = 0;
    const LibraryRowsRec before = LibraryRows(m);
    Open();
    Type("Emt41", "9.5");
    Type("Eyb18", "1.5");
    Click(dlg.CancelBtn);
    const LibraryRowsRec after = LibraryRows(m);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(doc->editor.modified, 0);
}

// The house carries three-decimal values such as 4.125, while the boxes show two decimals. OK with
// no edits must leave them and the modified flag as they were.
TEST_F(DkabetsuikaDlgTest, OkWithoutEditsKeepsAHouseFilesValues) {
    ASSERT_EQ(OpenHouse(*doc, port, prompter, YOTA_TEST_DATA "/house-full.kzm"), 1);
    ASSERT_DOUBLE_EQ(m.tsuchiYouso[5].tairyoku, 4.125);
    ASSERT_DOUBLE_EQ(m.menzaiYouso[43].tairyoku, 5.875);
    doc->editor.modified = 0;
    Open();
    Click(dlg.OKBtn);
    EXPECT_DOUBLE_EQ(m.tsuchiYouso[5].tairyoku, 4.125);
    EXPECT_DOUBLE_EQ(m.menzaiYouso[43].tairyoku, 5.875);
    EXPECT_EQ(doc->editor.modified, 0);
}

TEST_F(DkabetsuikaDlgTest, SaveThenLoadBringsAnEditedFaceRowBack) {
    Open();
    Type("Emt40", "6.25");
    dialogs.Choose(File());
    Click(dlg.Bsave);
    Type("Emt40", "1.00");
    Click(dlg.Cmc);
    dialogs.Choose(File());
    Click(dlg.Bload);
    EXPECT_EQ(Text("Emt40"), QStringLiteral(" 6.25"));
    Click(dlg.OKBtn);
    EXPECT_DOUBLE_EQ(m.menzaiYouso[39].tairyoku, 6.25);
}

TEST_F(DkabetsuikaDlgTest, LoadThenCancelLeavesTheFilesFloorRowsLive) {
    Open();
    dialogs.Choose(File());
    Click(dlg.Bsave); // the file holds the live floor rows: 床仕様 No.17 0.00
    Click(dlg.CancelBtn);
    m.yukaShiyouBairitsu[17] = 2.0;
    doc->editor.modified = 0;
    Open();
    dialogs.Choose(File());
    Click(dlg.Bload);
    EXPECT_EQ(Text("Eyb17"), QStringLiteral(" 0.00"));
    Click(dlg.CancelBtn);
    // Loading writes the file's floor rows into the model at once, so Cancel keeps 0.00 in place
    // of 2.0 and the document stays marked modified.
    EXPECT_DOUBLE_EQ(m.yukaShiyouBairitsu[17], 0.0);
    EXPECT_EQ(doc->editor.modified, 1);
}

} // namespace
