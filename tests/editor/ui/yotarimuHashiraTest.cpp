// Column input on the real main window: the tool dialog, clicks on the plan view and the change dialog.
#include "editor/ui/yotarimu.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "TestFiles.h"
#include "TestHouse.h"
#include "editor/Snap.h"
#include "editor/ui/Dhashira.h"
#include "editor/ui/DhashiraChange.h"
#include "model/DataFile.h"
#include "platform/qt/FormBuilder.h"

#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

// The scripted file choosers and questions, with the window's own change dialog.
class WindowDialogs : public ScriptedDialogPort {
public:
    using ScriptedDialogPort::ScriptedDialogPort;
    TyotarimuForm* form = nullptr;
    void HashiraChange(HashiraHenkouRec& h) override { form->TyotarimuForm::HashiraChange(h); }
};

class ColumnWindowTest : public MainWindowFixtureOf<WindowDialogs> {
protected:
    // The sheet pixel of grid point (i, j).
    QPoint At(int i, int j) const {
        const double ppm = doc->editor.pixPerMetre;
        return {GridPixel(doc->model.toorishinX[i], ppm), GridPixel(doc->model.toorishinY[j], ppm)};
    }
    void MoveTo(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, form.control<SheetView>("Sheet")->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.control<SheetView>("Sheet"), &move);
        Settle();
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent up(QEvent::MouseButtonRelease, at, form.control<SheetView>("Sheet")->mapToGlobal(at), button,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.control<SheetView>("Sheet"), &up);
        Settle();
    }
    // A right click on the column at grid point (i, j); user acts in the change dialog while it is open.
    void ChangeColumn(int i, int j, std::function<void(ThashiraChangeDlg&)> user) {
        MoveTo(At(i, j) + QPoint(1, 0)); // after a change the first move only clears the last highlight
        MoveTo(At(i, j));
        ASSERT_EQ(doc->editor.hoverState, HOVER_FIRST);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ThashiraChangeDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            user(*dialog);
        });
        Release(At(i, j), Qt::RightButton);
        EXPECT_TRUE(opened);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    const HashiraRec& Column0(int floor = 0) const { return doc->model.hashira[0][floor][0]; }
};

// Choosing a through column lasts until the next switch of floor; the hidden groups are read all the same.
TEST_F(ColumnWindowTest, TheToolDialogForgetsAThroughColumnOnAFloorSwitch) {
    form.control<QRadioButton>("Rhashira")->click();
    Settle();
    TDhashiraDlg* tool = form.tools().DhashiraDlg;
    ASSERT_EQ(form.toolDialog(MODE_HASHIRA), tool);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(Control<QGroupBox>(tool, "Gkanamono")->isVisible());
    for (const char* hidden : {"Gdesumi", "Gzaishu", "Grekka"})
        EXPECT_FALSE(Control<QGroupBox>(tool, hidden)->isVisible()) << hidden;
    const HashiraControlsRec design = tool->Choices();
    EXPECT_EQ(std::vector<int>({design.shurui, design.kanamono, design.desumi, design.zaishu, design.danmenX,
                                design.danmenY, design.rekka}),
              std::vector<int>({HASHIRA_KUDA, 0, 0, -1, 0, 0, REKKA_NASHI}));

    tool->Rtoushi->click();
    tool->groups.zaishu[2]->setChecked(true);
    EXPECT_EQ(tool->Choices().shurui, HASHIRA_TOOSHI_12);
    EXPECT_EQ(tool->Choices().zaishu, 2);
    form.control<QRadioButton>("R2kai")->click();
    Settle();
    EXPECT_TRUE(tool->Rkuda->isChecked());
    EXPECT_EQ(tool->Choices().shurui, HASHIRA_KUDA);
    EXPECT_EQ(tool->Choices().zaishu, 2); // only the kind goes back
}

// A left click in the column mode adds a column with one undo step; in the wall mode two clicks on one node do.
TEST_F(ColumnWindowTest, ClicksAddColumns) {
    form.control<QRadioButton>("Rhashira")->click();
    form.tools().DhashiraDlg->Rtoushi->click();
    form.tools().DhashiraDlg->groups.kanamono[2]->click();
    Settle();
    EXPECT_FALSE(form.control<QPushButton>("Bmodoru")->isEnabled());
    Release(At(100, 101));
    ASSERT_EQ(doc->model.hashiraCount[0][0], 1);
    EXPECT_EQ(Column0().x, 100);
    EXPECT_EQ(Column0().y, 101);
    EXPECT_EQ(Column0().kanamono, 2);
    ASSERT_EQ(doc->model.hashiraCount[0][1], 1); // the other half of the through column
    EXPECT_EQ(doc->model.undoPos, 1);
    EXPECT_TRUE(form.control<QPushButton>("Bmodoru")->isEnabled());
    EXPECT_TRUE(form.control<QPushButton>("Buwagaki")->isEnabled());

    form.control<QRadioButton>("Rkabe")->click();
    Settle();
    Release(At(102, 101));
    EXPECT_EQ(doc->model.hashiraCount[0][0], 1); // the first point of a wall
    Release(At(102, 101));
    ASSERT_EQ(doc->model.hashiraCount[0][0], 2);
    EXPECT_EQ(doc->model.hashira[0][0][1].x, 102);
    EXPECT_EQ(doc->model.hashira[0][0][1].shurui, HASHIRA_KUDA); // the mode switch forgot the through column
    EXPECT_EQ(doc->model.undoPos, 2);
}

// A right click opens the change dialog with the column's values; Esc is キャンセル and changes nothing.
TEST_F(ColumnWindowTest, EscInTheChangeDialogChangesNothing) {
    HashiraRec column = Column(100, 100, HASHIRA_KUDA, 1, 2);
    column.zaishu = 1, column.danmenX = 3, column.danmenY = 4, column.rekka = REKKA_ARI;
    Add(*doc, 0, 0, column);
    Add(*doc, 0, 0, Wall(100, 100, 103, 100)); // a 無開口 wall ends there
    form.control<QRadioButton>("Rhashira")->click();
    Settle();

    ChangeColumn(100, 100, [](ThashiraChangeDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("柱の変更"));
        EXPECT_TRUE(d.Lchuui->isVisible());
        EXPECT_TRUE(d.groups.kanamono[1]->isChecked());
        EXPECT_TRUE(d.groups.desumi[2]->isChecked());
        EXPECT_TRUE(d.groups.zaishu[1]->isChecked());
        EXPECT_EQ(d.groups.Cxdanmen->currentIndex(), 3);
        EXPECT_EQ(d.groups.Cydanmen->currentIndex(), 4);
        EXPECT_TRUE(d.groups.rekka[REKKA_ARI]->isChecked());
        d.groups.kanamono[0]->click();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(doc->model.hashiraCount[0][0], 1);
    EXPECT_EQ(std::memcmp(&Column0(), &column, sizeof column), 0);
    EXPECT_EQ(doc->model.undoPos, 0);
    EXPECT_EQ(doc->editor.hashiraHenkou.mode, HASHIRA_HENKOU_CANCEL);
}

// A stored value that no control shows survives 設定 when only another group changed; 消去 deletes.
TEST_F(ColumnWindowTest, SetteiKeepsAValueFromAFileThatNoControlShows) {
    auto stored = StartedDocument();
    HashiraRec column = Column(100, 100, HASHIRA_KUDA, 3); // hardware 3: no radio stands for it
    column.danmenX = 6;                                    // past the last section
    column.rekka = REKKA_NASHI;
    Add(*stored, 0, 0, column);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("column.kzm")).toStdString();
    WriteFile(path, WriteDataFile(*stored));
    prompter.Answer(PromptAnswer::No); // leave the data where they lie
    dialogs.Choose(path);
    form.FileOpen1Execute();
    Settle();
    ASSERT_EQ(doc->editor.filePath, path);
    ASSERT_EQ(Column0().kanamono, 3);
    form.control<QRadioButton>("Rhashira")->click();
    Settle();

    ChangeColumn(100, 100, [](ThashiraChangeDlg& d) {
        for (QRadioButton* r : d.groups.kanamono)
            EXPECT_FALSE(r->isChecked());
        EXPECT_EQ(d.groups.Cxdanmen->currentIndex(), -1);
        d.groups.rekka[REKKA_BUBUN]->click();
        d.OKBtn->click();
    });
    EXPECT_EQ(Column0().kanamono, 3);
    EXPECT_EQ(Column0().danmenX, 6);
    EXPECT_EQ(Column0().rekka, REKKA_BUBUN);
    EXPECT_EQ(doc->model.undoPos, 1);

    ChangeColumn(100, 100, [](ThashiraChangeDlg& d) { d.Bshoukyo->click(); });
    EXPECT_EQ(doc->model.hashiraCount[0][0], 0);
    EXPECT_EQ(doc->model.undoPos, 2);
}

} // namespace
