// The grid tools on the real main window: the grid mode's clicks reach the interval dialog, the tool dialog's 変更
// opens the module dialog and 実行 turns the building.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "TestHouse.h"
#include "editor/GridEdit.h"
#include "editor/ui/Dmodule.h"
#include "editor/ui/Dtoorishinn.h"
#include "editor/ui/axis.h"
#include "editor/ui/yotarimu.h"
#include "model/HouseDump.h"
#include "model/NewDocument.h"
#include "platform/qt/QtPrompter.h"
#include "state/Document.h"

#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

constexpr double M = 0.91;

class ToorishinWindowTest : public MainWindowFixture {
protected:
    TDtoorishinnDlg* tool = nullptr;

    void SetUp() override {
        MainWindowFixture::SetUp();
        form.control<QRadioButton>("Rtoorishin")->click();
        Settle();
        tool = form.tools().DtoorishinnDlg;
    }
    // The middle of the interval to the lower right of Node(0, 0), and the index of the line to its right (below).
    QPoint IntervalAt(int& ix, int& iy) {
        const QPoint node = Node(0, 0);
        const double ppm = doc->editor.pixPerMetre;
        const QPoint at = node + QPoint(static_cast<int>(M * ppm / 2), static_cast<int>(M * ppm / 2));
        ix = static_cast<int>(at.x() / ppm / M) + 1;
        iy = static_cast<int>(at.y() / ppm / M) + 1;
        return at;
    }
};

// A left click over an interval opens the interval dialog; its OK with the proposal inserts a line half a module
// from the left one.
TEST_F(ToorishinWindowTest, AClickWithTheIntervalDialogInsertsALine) {
    ASSERT_TRUE(tool->isVisible());
    EXPECT_TRUE(tool->Rxadd->isChecked());
    EXPECT_EQ(tool->Lmodule->text(), QStringLiteral("0.910"));
    AxisRec shown{};
    dialogs.axis = [&shown](AxisRec& a) {
        shown = a;
        a.result = AXIS_MAIN;
    };
    int ix = 0, iy = 0;
    Click(IntervalAt(ix, iy));
    ASSERT_EQ(dialogs.axisShown, 1);
    EXPECT_EQ(shown.toorishinMode, TOORISHIN_X_ADD);
    const Model& m = doc->model;
    EXPECT_NEAR(m.toorishinX[ix] - m.toorishinX[ix - 1], 0.455, 1e-9);
    EXPECT_NEAR(m.toorishinX[ix + 1], ix * M, 1e-9);
    EXPECT_EQ(m.toorishinXKind[ix], TOORISHIN_MAIN);
    EXPECT_EQ(doc->editor.modified, 1);

    // The Y radio: the same click changes the Y interval instead.
    tool->Rychange->click();
    EXPECT_EQ(doc->editor.toorishinMode, TOORISHIN_Y_CHANGE);
    dialogs.axis = [](AxisRec& a) {
        a.value = 1.5;
        a.result = AXIS_SUB;
    };
    Click(IntervalAt(ix, iy));
    EXPECT_NEAR(m.toorishinY[iy] - m.toorishinY[iy - 1], 1.5, 1e-9);
    tool->Rdel->click();
    EXPECT_EQ(doc->editor.toorishinMode, TOORISHIN_LINE);
}

// A grid insert through the window is one step: 戻る gives the house back as it was, 進む brings the insert back,
// and the buttons and the modified flag follow as for any edit. The kind step of a line click is one step too.
TEST_F(ToorishinWindowTest, GridEditsAreUndoneAndRedoneByTheButtons) {
    int ix = 0, iy = 0;
    const QPoint at = IntervalAt(ix, iy);
    Add(*doc, 0, 0, Wall(ix + 2, iy, ix + 5, iy));
    const std::string before = DumpHouse(*doc);
    dialogs.axis = [](AxisRec& a) { a.result = AXIS_MAIN; };
    Click(at);
    const std::string inserted = DumpHouse(*doc);
    EXPECT_EQ(doc->model.kabe[0][0][0].x1, ix + 3);
    EXPECT_TRUE(form.control<QPushButton>("Bmodoru")->isEnabled());
    EXPECT_FALSE(form.control<QPushButton>("Bsusumu")->isEnabled());

    doc->editor.modified = 0;
    form.control<QPushButton>("Bmodoru")->click();
    Settle();
    EXPECT_EQ(DumpHouse(*doc), before);
    EXPECT_EQ(doc->editor.modified, 1);
    EXPECT_FALSE(form.control<QPushButton>("Bmodoru")->isEnabled());
    EXPECT_TRUE(form.control<QPushButton>("Bsusumu")->isEnabled());
    form.control<QPushButton>("Bsusumu")->click();
    Settle();
    EXPECT_EQ(DumpHouse(*doc), inserted);
    EXPECT_FALSE(form.control<QPushButton>("Bsusumu")->isEnabled());

    tool->Rdel->click();
    const double ppm = doc->editor.pixPerMetre;
    Click(QPoint(static_cast<int>(doc->model.toorishinX[ix] * ppm), at.y()));
    EXPECT_EQ(doc->model.toorishinXKind[ix], TOORISHIN_SUB_DIMENSION);
    form.control<QPushButton>("Bmodoru")->click();
    Settle();
    EXPECT_EQ(DumpHouse(*doc), inserted);
}

// 変更 opens the module dialog with the module in force; its OK re-spaces the grid and the label follows. A refused
// value closes the dialog with its message and changes nothing.
TEST_F(ToorishinWindowTest, ModuleButtonOpensTheModuleDialog) {
    QString shown;
    WhenModal<TDmoduleDlg>([&shown](TDmoduleDlg* d) {
        shown = d->Cmodule->currentText();
        d->Cmodule->setEditText(QStringLiteral("1.000"));
        d->OKBtn->click();
    });
    tool->Bikkatsu->click();
    EXPECT_EQ(shown, QStringLiteral("0.910"));
    EXPECT_DOUBLE_EQ(doc->model.module, 1.0);
    EXPECT_NEAR(doc->model.toorishinX[5], 5.0, 1e-9);
    EXPECT_EQ(tool->Lmodule->text(), QStringLiteral("1.000"));
    EXPECT_EQ(doc->editor.modified, 1);
    // 戻る takes the change back, and the tool dialog follows.
    form.control<QPushButton>("Bmodoru")->click();
    Settle();
    EXPECT_DOUBLE_EQ(doc->model.module, 0.91);
    EXPECT_EQ(tool->Lmodule->text(), QStringLiteral("0.910"));
    form.control<QPushButton>("Bsusumu")->click();
    Settle();
    EXPECT_EQ(tool->Lmodule->text(), QStringLiteral("1.000"));

    WhenModal<TDmoduleDlg>([](TDmoduleDlg* d) {
        d->Cmodule->setEditText(QStringLiteral("2"));
        d->OKBtn->click();
    });
    tool->Bikkatsu->click();
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, "モジュール値は'1.820'以下にして下さい。");
    EXPECT_FALSE(form.tools().DmoduleDlg->isVisible());
    EXPECT_EQ(tool->Lmodule->text(), QStringLiteral("1.000"));
}

// What the module box holds as typed: full-width digits and point read as their ASCII forms, and a number too long
// for any double is too large (or too small with a minus), not 0.
TEST_F(ToorishinWindowTest, ModuleDialogReadsTypedNumbers) {
    const std::string huge = "1" + std::string(4000, '0');
    const struct {
        std::string typed;
        double module;       // in force afterwards
        const char* message; // "" for none
    } cases[] = {
        {"１．０", 1.0, ""},
        {"１．８２１", 1.0, "モジュール値は'1.820'以下にして下さい。"},
        {huge, 1.0, "モジュール値は'1.820'以下にして下さい。"},
        {"－" + huge, 1.0, "モジュール値は'0.600'以上にして下さい。"},
        {"abc", 1.0, "モジュール値は'0.600'以上にして下さい。"},
        {"0.955", 0.955, ""},
    };
    for (const auto& c : cases) {
        const std::size_t asked = prompter.asked().size();
        WhenModal<TDmoduleDlg>([&c](TDmoduleDlg* d) {
            d->Cmodule->setEditText(QString::fromStdString(c.typed));
            d->OKBtn->click();
        });
        tool->Bikkatsu->click();
        const std::string label = c.typed.substr(0, 12);
        EXPECT_DOUBLE_EQ(doc->model.module, c.module) << label;
        if (*c.message) {
            ASSERT_EQ(prompter.asked().size(), asked + 1) << label;
            EXPECT_EQ(prompter.asked().back().text, c.message) << label;
        } else {
            EXPECT_EQ(prompter.asked().size(), asked) << label;
        }
    }
}

// 実行 turns the building at once, without a question.
TEST_F(ToorishinWindowTest, TurnButtonRotatesTheBuilding) {
    Add(*doc, 0, 0, Column(10, 40));
    doc->model.toorishinY[1] = 0.5;
    tool->Bkaiten->click();
    EXPECT_EQ(doc->model.hashira[0][0][0].x, 40);
    EXPECT_EQ(doc->model.hashira[0][0][0].y, 189);
    EXPECT_DOUBLE_EQ(doc->model.toorishinX[1], 0.5);
    EXPECT_EQ(doc->editor.modified, 1);
    EXPECT_TRUE(form.control<QPushButton>("Bmodoru")->isEnabled());
    EXPECT_TRUE(prompter.asked().empty());
}

// The window's own interval dialog: texts by sub-mode, the value list of the module, the check boxes kept from one
// use to the next and disabled for a change.
class IntervalDialogTest : public ::testing::Test {
protected:
    TaxisDlg dlg;
};

TEST_F(IntervalDialogTest, ShowsTheSubModeAndReturnsTheChoice) {
    AxisRec a{TOORISHIN_Y_ADD, 0.91, 0.455, AXIS_CANCEL};
    dlg.FormShow(a, 0.91);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Ｙ座標追加"));
    EXPECT_EQ(dlg.memo2->text(), QString::fromUtf8("新軸の下からの距離　＝"));
    EXPECT_EQ(dlg.OKBtn->text(), QString::fromUtf8("追加"));
    EXPECT_EQ(dlg.oldnum->text(), QStringLiteral("0.91"));
    EXPECT_EQ(dlg.newnum->currentText(), QStringLiteral("0.455"));
    ASSERT_EQ(dlg.newnum->count(), 10);
    EXPECT_EQ(dlg.newnum->itemText(9), QStringLiteral("-0.758"));
    EXPECT_TRUE(dlg.tosize->isEnabled());

    QTimer::singleShot(0, &dlg, [this] {
        dlg.newnum->lineEdit()->selectAll();
        QTest::keyClicks(dlg.newnum->lineEdit(), QStringLiteral("-0.303"));
        dlg.tosize->setChecked(true);
        dlg.OKBtn->click();
    });
    dlg.Run(a, 0.91);
    EXPECT_DOUBLE_EQ(a.value, -0.303);
    EXPECT_EQ(a.result, AXIS_SUB_DIMENSION);

    AxisRec change{TOORISHIN_X_CHANGE, 0.455, 0.91, AXIS_CANCEL};
    QTimer::singleShot(0, &dlg, [this] {
        EXPECT_TRUE(dlg.tosize->isChecked()); // kept
        EXPECT_FALSE(dlg.tosize->isEnabled());
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Ｘ座標変更"));
        dlg.CancelBtn->click();
    });
    dlg.Run(change, 0.91);
    EXPECT_EQ(change.result, AXIS_CANCEL);
    EXPECT_DOUBLE_EQ(change.value, 0.91);
}

// The module dialog stays on top of every window. Its refusal belongs to it and stays on top as well: a box of the
// main window opened behind it, where nobody could see or answer it, and the dialog waited for the box.
TEST(ModuleDialogMessage, TheRefusalOpensAboveTheDialog) {
    auto doc = NewDocument();
    QWidget main;
    main.show();
    QtPrompter prompter(&main);
    NullMainWindowPort port;
    TDmoduleDlg dlg(*doc, port, prompter, &main);
    QWidget* owner = nullptr;
    bool onTop = false;
    QString text;
    auto* poll = new QTimer(&dlg);
    QObject::connect(poll, &QTimer::timeout, &dlg, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            owner = box->parentWidget();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            text = box->text();
            box->accept();
        }
    });
    QTimer::singleShot(0, &dlg, [&dlg, poll] {
        dlg.Cmodule->setEditText(QStringLiteral("0.5"));
        poll->start(10);
        dlg.OKBtn->click();
    });
    dlg.exec();
    EXPECT_EQ(text, QString::fromUtf8("モジュール値は'0.600'以上にして下さい。"));
    EXPECT_EQ(owner, &dlg);
    EXPECT_TRUE(onTop);
    EXPECT_DOUBLE_EQ(doc->model.module, 0.91);
}

} // namespace
