#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "editor/ui/yotarimu.h"
#include "model/NewDocument.h"
#include "model/Reset.h"
#include "overview/ui/Drekkado.h"
#include "overview/ui/gaiyou2.h"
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
        form.control<QPushButton>("Brekkado")->click();
        return sum;
    }
};

// The start answers say 浴室 無, so the bathroom's points of the reset do not count: S = 17.
TEST_F(MainWindowOverviewTest, AfterStartUpTheViewShowsThePointsOfTheAnswers) {
    EXPECT_TRUE(form.control<QPushButton>("Brekkado")->isEnabled());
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
    form.control<QRadioButton>("R2kai")->click();
    ASSERT_EQ(doc->editor.curFloor, 1);
    doc->model.kaisuu[doc->editor.curPlan] = 0;
    const int shown = dialogs.overviewShowings();
    ASSERT_TRUE(form.control<QPushButton>("Bgaiyou")->isEnabled());
    form.control<QPushButton>("Bgaiyou")->click();
    EXPECT_EQ(dialogs.overviewShowings(), shown + 1);
    EXPECT_EQ(doc->editor.curFloor, 0);
    EXPECT_TRUE(form.control<QRadioButton>("R1kai")->isChecked());
    EXPECT_FALSE(form.control<QRadioButton>("R2kai")->isEnabled());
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

namespace {

// The window's own overview dialog, closed with OK as soon as it is open.
class OverviewOkDialogs : public ScriptedDialogPort {
public:
    using ScriptedDialogPort::ScriptedDialogPort;
    TyotarimuForm* form = nullptr;
    int oks = 0;
    int ShowOverview() override {
        auto* poll = new QTimer(form);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, form, [this, poll] {
            if (auto* d = qobject_cast<Tgaiyou2Dlg*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                ++oks;
                d->OKBtn->click();
            }
        });
        poll->start();
        return form->TyotarimuForm::ShowOverview();
    }
};

// What a window committed for the house it opened, and what it shows of it.
struct Committed {
    std::vector<int> sonzai, rekka;
    std::vector<QString> labels;
    int oks = 0; // the dialog's OKs that committed
};

// The house whose points disagree with its answers: 浴室 無 with the bathroom's existence 2 of a reset, and the roof
// deteriorated, so that the sum of existence points shows in the scores (S 17 by the answers, 19 as stored).
std::string DisagreeingHouse(const QTemporaryDir& dir) {
    NullMainWindowPort port;
    ScriptedPrompter quiet;
    auto house = StartedDocument();
    EXPECT_EQ(OpenHouse(*house, port, quiet, YOTA_TEST_DATA "/house-walls.kzm"), 1);
    Overview& o = house->overview;
    o.yokushitsu = 0;
    o.yaneRekka = 1;
    o.sonzaiTensuu[9] = 2;
    o.rekkaTensuu[0] = 2;
    const std::string path = dir.filePath(QStringLiteral("disagreeing.kzm")).toStdString();
    EXPECT_EQ(SaveHouse(*house, port, quiet, path), 1);
    return path;
}

// One way of opening the house: a window started with arguments, then opens (開く) of paths.
Committed OpenedBy(const QStringList& arguments, const std::vector<std::string>& opens, bool paint = true) {
    auto doc = NewDocument();
    ScriptedPrompter prompter;
    for (int i = 0; i < 4; ++i)
        prompter.Answer(PromptAnswer::No); // leave the data where they lie
    OverviewOkDialogs dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};
    dialogs.form = &form;
    form.showAbout = [] {};
    EXPECT_TRUE(form.FormCreate(arguments));
    auto settle = [] {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    };
    if (paint) {
        form.show();
        settle(); // the start-up block with its overview
    }
    for (const std::string& path : opens) {
        dialogs.Choose(path);
        form.FileOpen1Execute();
        form.show();
        settle();
    }
    const Overview& o = doc->overview;
    Committed c{{std::begin(o.sonzaiTensuu), std::end(o.sonzaiTensuu)},
                {std::begin(o.rekkaTensuu), std::end(o.rekkaTensuu)},
                {},
                dialogs.oks};
    for (QLabel* l : {form.control<QLabel>("L1hyox"), form.control<QLabel>("L1hyoy"), form.control<QLabel>("L2hyox"),
                      form.control<QLabel>("L2hyoy"), form.control<QLabel>("L1henx"), form.control<QLabel>("L2henx")})
        c.labels.push_back(l->text());
    return c;
}

// Every way of opening the house commits the points of its answers and shows the same scores, whatever the overview
// dialog showed before: from the command line, by 開く after an empty start or after this house, and by 開く in a
// window whose dialog was never shown.
TEST(MainWindowOverviewPaths, EveryWayOfOpeningCommitsThePointsOfTheAnswers) {
    QTemporaryDir dir;
    const std::string house = DisagreeingHouse(dir);
    const QString arg = QString::fromStdString(house);
    const Committed byArgument = OpenedBy({QStringLiteral("yotarimu2012"), arg}, {});
    EXPECT_EQ(byArgument.sonzai[9], 0);
    EXPECT_EQ(std::accumulate(byArgument.sonzai.begin(), byArgument.sonzai.end(), 0), 17);
    EXPECT_EQ(byArgument.rekka[0], 2);
    EXPECT_NE(byArgument.labels[0], QStringLiteral("99.99"));
    EXPECT_EQ(byArgument.oks, 1);
    const struct {
        const char* name;
        Committed seen;
        int oks;
    } paths[] = {
        {"開く after an empty start", OpenedBy({QStringLiteral("yotarimu2012")}, {house}), 2},
        {"開く after this house", OpenedBy({QStringLiteral("yotarimu2012"), arg}, {house}), 2},
        {"開く with no dialog before", OpenedBy({QStringLiteral("yotarimu2012")}, {house}, false), 1},
    };
    for (const auto& p : paths) {
        EXPECT_EQ(p.seen.oks, p.oks) << p.name;
        EXPECT_EQ(p.seen.sonzai, byArgument.sonzai) << p.name;
        EXPECT_EQ(p.seen.rekka, byArgument.rekka) << p.name;
        EXPECT_EQ(p.seen.labels, byArgument.labels) << p.name;
    }
}

} // namespace
