#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "editor/ui/yotarimu.h"
#include "model/Reset.h"
#include "overview/ui/Drekkado.h"
#include "platform/Text.h"

namespace {

class MainWindowOverviewTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};
    QTemporaryDir dir;

    void SetUp() override {
        form.showAbout = [] {};
        ASSERT_TRUE(form.FormCreate({}));
        Settle(); // the start-up block, with its overview confirmation
    }
    void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The walls fixture, changed by change and saved; then opened through the window's open command.
    void OpenChangedHouse(const std::function<void(Document&)>& change) {
        auto house = StartedDocument();
        NullMainWindowPort port;
        ScriptedPrompter quiet;
        ASSERT_EQ(OpenHouse(*house, port, quiet, YOTA_TEST_DATA "/house-walls.kzm"), 1);
        change(*house);
        const std::string path = dir.filePath(QStringLiteral("changed.kzm")).toStdString();
        ASSERT_EQ(SaveHouse(*house, port, quiet, path), 1);
        prompter.Answer(PromptAnswer::No); // leave the data where they lie on the grid
        dialogs.Choose(path);
        form.FileOpen1Execute();
        ASSERT_EQ(doc->editor.filePath, path);
    }
    // What the deterioration view shows in its labels, read while it is open.
    QString ShownSum() {
        QString sum;
        QTimer::singleShot(0, &form, [&sum] {
            auto* view = qobject_cast<TDrekkadoDlg*>(QApplication::activeModalWidget());
            if (!view)
                return;
            sum = view->rssum->text() + QLatin1Char('|') + view->rrsum->text() + QLatin1Char('|') +
                  view->rekkakeisu->text();
            view->accept();
        });
        form.Brekkado->click();
        return sum;
    }
};

// The start answers say 浴室 無, so the bathroom's points of the reset do not count: S = 17.
TEST_F(MainWindowOverviewTest, AfterStartUpTheViewShowsThePointsOfTheAnswers) {
    EXPECT_TRUE(form.Brekkado->isEnabled());
    EXPECT_EQ(ShownSum(), QStringLiteral(" 17|  0| 1.00"));
}

TEST_F(MainWindowOverviewTest, ALoadBuildsTheReportLinesOfTheFindings) {
    OpenChangedHouse(
        [](Document& h) { CopyText(h.overview.shokenJiban, u"地盤は普通です。\r\n液状化の心配はありません。"); });
    EXPECT_EQ(TextView(doc->overview.shokenJibanLines[0]), u"地盤は普通です。");
    EXPECT_EQ(TextView(doc->overview.shokenJibanLines[1]), u"液状化の心配はありません。");
    EXPECT_EQ(TextView(doc->overview.shokenJibanLines[2]), u"");
    EXPECT_EQ(TextView(doc->overview.shokenJibanLines64[1]), u"液状化の心配はありません。");
}

// A house saved on 改修案１ under the building-law required strength: the load calculates 現況 for the marks of the
// retrofit plan, and the overview's confirmation then forces 必要耐力表; 現況's results must follow that.
TEST_F(MainWindowOverviewTest, APresentStateBehindARetrofitPlanFollowsTheForcedSettings) {
    OpenChangedHouse([](Document& h) {
        h.editor.curPlan = KAISHU1;
        h.overview.hitsuyouHou = 0;
    });
    ASSERT_EQ(doc->editor.curPlan, KAISHU1);
    ASSERT_EQ(doc->overview.hitsuyouHou, 2);
    auto fresh = std::make_unique<Document>(*doc);
    fresh->editor.curPlan = GENKYOU;
    Recalculate(*fresh);
    auto stored = std::make_unique<Document>(*fresh);
    stored->overview.hitsuyouHou = 0;
    Recalculate(*stored);
    ASSERT_GT(fresh->strength.qr[GENKYOU][0], 0.0);
    for (int f = 0; f <= doc->model.kaisuu[GENKYOU]; ++f) {
        EXPECT_DOUBLE_EQ(doc->strength.qr[GENKYOU][f], fresh->strength.qr[GENKYOU][f]) << f;
        // Else the test would not tell the two calculations apart.
        EXPECT_NE(stored->strength.qr[GENKYOU][f], fresh->strength.qr[GENKYOU][f]) << f;
    }
}

// 屋根 有 and 浴室 有 carried into a new house: its points follow the answers, S = 19, D = 2.
TEST_F(MainWindowOverviewTest, ANewHouseTakesThePointsOfTheCarriedAnswers) {
    doc->overview.yaneRekka = 1;
    doc->overview.yokushitsu = 1;
    doc->overview.yokushitsuRekka = 0;
    const int shown = dialogs.overviewShowings();
    form.FileNew1Execute();
    EXPECT_EQ(dialogs.overviewShowings(), shown + 1);
    EXPECT_NEAR(doc->overview.dK, 1.0 - 2.0 / 19.0, 1e-12);
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_EQ(doc->overview.shindanHou, 2);
}

// 概要 on a house that has become one storey: no ２階 afterwards.
TEST_F(MainWindowOverviewTest, OverviewButtonClampsTheFloor) {
    form.R2kai->click();
    ASSERT_EQ(doc->editor.curFloor, 1);
    doc->model.kaisuu[doc->editor.curPlan] = 0;
    const int shown = dialogs.overviewShowings();
    ASSERT_TRUE(form.Bgaiyou->isEnabled());
    form.Bgaiyou->click();
    EXPECT_EQ(dialogs.overviewShowings(), shown + 1);
    EXPECT_EQ(doc->editor.curFloor, 0);
    EXPECT_TRUE(form.R1kai->isChecked());
    EXPECT_FALSE(form.R2kai->isEnabled());
}

TEST(MainWindowOverviewStartUp, ACommandLineFileShowsTheOverviewOnce) {
    auto doc = NewDocument();
    ScriptedPrompter prompter;
    prompter.Answer(PromptAnswer::No); // leave the data where they lie
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};
    form.showAbout = [] {};
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), QStringLiteral(YOTA_TEST_DATA "/house-walls.kzm")}));
    form.show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(doc->editor.filePath, YOTA_TEST_DATA "/house-walls.kzm");
    EXPECT_EQ(dialogs.overviewShowings(), 1);
    EXPECT_EQ(doc->editor.startupPending, 0);
    EXPECT_EQ(doc->editor.gaiyouConfirmPending, 0);
}

} // namespace
