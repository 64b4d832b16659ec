#include "editor/ui/yotarimu.h"

#include "editor/ui/AboutBox.h"

#include "evaluation/ResultLabels.h"
#include "model/DataFile.h"
#include "model/NewDocument.h"
#include "editor/Undo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};
    int aboutShown = 0;

    void SetUp() override {
        form.showAbout = [this] { ++aboutShown; };
    }
    // Lets the posted repaint hub run.
    void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(MainWindowTest, StartUpState) {
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")}));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("ヨタリム [無題]"));
    EXPECT_FALSE(form.openPending());
    EXPECT_TRUE(form.control<QRadioButton>("Rgenkyou")->isChecked());
    EXPECT_FALSE(form.control<QRadioButton>("Rkaishu1")->isEnabled());
    EXPECT_FALSE(form.control<QRadioButton>("Rkaishu2")->isEnabled());
    EXPECT_TRUE(form.control<QRadioButton>("R1kai")->isChecked());
    EXPECT_TRUE(form.control<QRadioButton>("R2kai")->isEnabled()); // a new house has two storeys
    EXPECT_FALSE(form.control<QRadioButton>("R3kai")->isEnabled());
    EXPECT_FALSE(form.control<QPushButton>("Bmodoru")->isEnabled());
    EXPECT_FALSE(form.control<QPushButton>("Bsusumu")->isEnabled());
    EXPECT_FALSE(form.control<QRadioButton>("Rkiso")->isEnabled());
    EXPECT_FALSE(form.control<QRadioButton>("Ryukashiyou")->isEnabled());
    EXPECT_FALSE(form.control<QRadioButton>("Rhari")->isEnabled());
    EXPECT_FALSE(form.control<QRadioButton>("Rdodai")->isEnabled());
    EXPECT_FALSE(form.control<QRadioButton>("Rkabe")->isChecked());
    EXPECT_EQ(form.control<QComboBox>("SCALE")->currentText(), QStringLiteral("75"));
    EXPECT_TRUE(form.control<QCheckBox>("Cwyouso")->isChecked());
    EXPECT_TRUE(form.control<QCheckBox>("Cwtairyoku")->isChecked());
    EXPECT_FALSE(form.control<QCheckBox>("Ckaishu")->isEnabled());
    EXPECT_EQ(form.control<QLabel>("L1hyox")->text(), QStringLiteral("99.99"));
    EXPECT_FALSE(form.control<QLabel>("L3hyox")->isEnabled());
    EXPECT_EQ(form.control<QLabel>("Lshindan")->text(), QString::fromUtf8("精密診断法１"));
    // The sheet spans the whole grid at 1/75: 199 × 0.91 m × 53 px/m.
    EXPECT_EQ(form.control<SheetView>("Sheet")->width(), static_cast<int>(199 * 0.91 * 53.0));
}

TEST_F(MainWindowTest, TheFirstArgumentIsTheFileToOpen) {
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), QString::fromUtf8("/home/u/my house.kzm")}));
    EXPECT_TRUE(form.openPending());
    EXPECT_EQ(form.openPendingPath(), QString::fromUtf8("/home/u/my house.kzm"));
}

// Each mode radio sets its own input mode.
TEST_F(MainWindowTest, ModeRadiosSetTheirInputModes) {
    form.FormCreate({});
    const std::pair<QRadioButton*, InputMode> radios[] = {{form.control<QRadioButton>("Rtoorishin"), MODE_TOORISHIN},
                                                          {form.control<QRadioButton>("Rhashira"), MODE_HASHIRA},
                                                          {form.control<QRadioButton>("Rkabe"), MODE_KABE},
                                                          {form.control<QRadioButton>("Ryaneyuka"), MODE_YUKA},
                                                          {form.control<QRadioButton>("Ryukashiyou"), MODE_YUKASHIYOU},
                                                          {form.control<QRadioButton>("Rshitsumei"), MODE_MOJI},
                                                          {form.control<QRadioButton>("Rkiso"), MODE_KISO},
                                                          {form.control<QRadioButton>("Rjiyu"), MODE_SEN},
                                                          {form.control<QRadioButton>("Rhari"), MODE_HARI},
                                                          {form.control<QRadioButton>("Rdodai"), MODE_YAGIRI}};
    for (auto [radio, mode] : radios) {
        radio->setEnabled(true);
        radio->click();
        EXPECT_EQ(doc->editor.inputMode, mode) << radio->text().toStdString();
    }
}

// The tool dialog of the chosen mode shows and every other hides; a mode without one hides them all, as does 開く.
TEST_F(MainWindowTest, ToolDialogsFollowTheInputMode) {
    form.FormCreate({});
    QWidget kabeDialog, hashiraDialog;
    form.RegisterToolDialog(MODE_KABE, &kabeDialog);
    form.RegisterToolDialog(MODE_HASHIRA, &hashiraDialog);
    form.control<QRadioButton>("Rkabe")->click();
    EXPECT_TRUE(kabeDialog.isVisible());
    EXPECT_FALSE(hashiraDialog.isVisible());
    form.control<QRadioButton>("Rhashira")->click();
    EXPECT_FALSE(kabeDialog.isVisible());
    EXPECT_TRUE(hashiraDialog.isVisible());
    form.control<QRadioButton>("Rtoorishin")->click();
    EXPECT_FALSE(kabeDialog.isVisible());
    EXPECT_FALSE(hashiraDialog.isVisible());
    form.control<QRadioButton>("Rkabe")->click();
    form.FileOpen1Execute(); // the open dialog is cancelled: no mode all the same
    EXPECT_EQ(doc->editor.inputMode, MODE_NONE);
    EXPECT_FALSE(kabeDialog.isVisible());
}

// 室名等 and 自由線 widen the grid's used extent through their flags, and show what the flags hold.
TEST_F(MainWindowTest, GridExtentSwitchesAreBoundToTheirFlags) {
    form.FormCreate({});
    form.control<QCheckBox>("Cshitsumei")->click();
    EXPECT_EQ(doc->editor.cshitsumeiChecked, 1);
    EXPECT_EQ(doc->editor.cjiyuuChecked, 0);
    form.control<QCheckBox>("Cjiyuu")->click();
    form.control<QCheckBox>("Cshitsumei")->click();
    EXPECT_EQ(doc->editor.cshitsumeiChecked, 0);
    EXPECT_EQ(doc->editor.cjiyuuChecked, 1);
    doc->editor.cjiyuuChecked = 0;
    doc->editor.cshitsumeiChecked = 1;
    form.SyncDisplaySwitches();
    EXPECT_TRUE(form.control<QCheckBox>("Cshitsumei")->isChecked());
    EXPECT_FALSE(form.control<QCheckBox>("Cjiyuu")->isChecked());
}

TEST_F(MainWindowTest, ModeRadiosCanBeCleared) {
    form.FormCreate({});
    form.control<QRadioButton>("Rkabe")->setChecked(true);
    form.ClearModeRadios();
    EXPECT_FALSE(form.control<QRadioButton>("Rkabe")->isChecked());
}

} // namespace

namespace {

TEST_F(MainWindowTest, PlanSwitchFollowsTheStoreysAndForgetsTheUndoRing) {
    form.FormCreate({});
    Model& m = doc->model;
    m.kaisuu[1] = 0;
    m.juuryouKubun[1] = 2;
    form.control<QRadioButton>("R2kai")->click();
    ASSERT_EQ(doc->editor.curFloor, 1);
    PushUndo(*doc, form);
    ASSERT_TRUE(form.control<QPushButton>("Bmodoru")->isEnabled());
    form.control<QRadioButton>("Rkaishu1")->setEnabled(true); // only a loaded file brings a retrofit plan on screen
    form.control<QRadioButton>("Rkaishu1")->click();
    EXPECT_EQ(doc->editor.curPlan, 1);
    EXPECT_EQ(doc->editor.curFloor, 0);
    EXPECT_TRUE(form.control<QRadioButton>("R1kai")->isChecked());
    EXPECT_FALSE(form.control<QRadioButton>("R2kai")->isEnabled());
    EXPECT_FALSE(form.control<QLabel>("L2hyox")->isEnabled());
    EXPECT_FALSE(form.control<QPushButton>("Bmodoru")->isEnabled());
    EXPECT_EQ(form.control<QLabel>("StaticText1")->text(), QString::fromUtf8("改修案１"));
    EXPECT_EQ(form.control<QLabel>("StaticText2")->text(), QString::fromUtf8("非常に　"));
    EXPECT_EQ(form.control<QLabel>("StaticText3")->text(), QString::fromUtf8("重い建物"));
}

TEST_F(MainWindowTest, ScaleComboResizesTheSheet) {
    form.FormCreate({});
    form.control<QComboBox>("SCALE")->setCurrentText(QStringLiteral("150"));
    EXPECT_EQ(doc->editor.scaleDenom, 150);
    EXPECT_EQ(form.control<SheetView>("Sheet")->width(), static_cast<int>(199 * 0.91 * 26.0));
    form.control<QComboBox>("SCALE")->setEditText(
        QStringLiteral("1")); // typed on the way to "100": out of range, nothing changes
    EXPECT_EQ(doc->editor.scaleDenom, 150);
}

TEST_F(MainWindowTest, UndoMarksTheHouseModifiedAndSwitchesSetTheirFlags) {
    form.FormCreate({});
    PushUndo(*doc, form);
    form.control<QPushButton>("Bmodoru")->click();
    EXPECT_EQ(doc->editor.modified, 1);
    EXPECT_TRUE(form.control<QPushButton>("Bsusumu")->isEnabled());
    form.control<QCheckBox>("Ccnchi")->click();
    EXPECT_EQ(doc->editor.dispHashiraNchi, 1);
    form.control<QCheckBox>("Cwyouso")->click();
    EXPECT_EQ(doc->editor.dispKabeYouso, 0);
}

// The result labels take caption and colour from the view; a label of a disabled row keeps its greyed text.
TEST_F(MainWindowTest, ResultLabelsShowCaptionsAndColours) {
    form.FormCreate({});
    ResultLabels labels;
    for (int f = 0; f < 3; ++f) {
        for (int d = 0; d < 2; ++d) {
            labels.hyo[f][d] = {"  0.99", MakeColour(183, 165, 0)};
            labels.hen[f][d] = {"  -.--", MakeColour(0, 0, 0)};
        }
        labels.henTitle[f] = "４分割法";
    }
    labels.hyo[2][1] = {"  1.50", MakeColour(74, 74, 108)};
    form.ShowResultLabels(labels);
    EXPECT_EQ(form.control<QLabel>("L1hyox")->text(), QStringLiteral("  0.99"));
    EXPECT_EQ(form.control<QLabel>("L1hyox")->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(183, 165, 0));
    EXPECT_EQ(form.control<QLabel>("L3hyoy")->text(), QStringLiteral("  1.50"));
    EXPECT_EQ(form.control<QLabel>("L3hyoy")->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(74, 74, 108));
    EXPECT_NE(form.control<QLabel>("L3hyoy")->palette().color(QPalette::Disabled, QPalette::WindowText),
              QColor(74, 74, 108));
    EXPECT_EQ(form.control<QLabel>("L2heny")->text(), QStringLiteral("  -.--"));
    EXPECT_EQ(form.control<QLabel>("Label12")->text(), QString::fromUtf8("４分割法"));
    EXPECT_EQ(form.control<QLabel>("Label4")->text(), QString::fromUtf8("４分割法"));
}

} // namespace

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(YOTA_TEST_DATA "/") + QString::fromUtf8(name);
}

TEST_F(MainWindowTest, CommandLineFileIsOpenedByTheFirstPass) {
    prompter.Answer(PromptAnswer::No); // the fixture's data lie off the middle of the grid: leave them there
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), Fixture("house-full.kzm")}));
    Settle();
    // The fixture's diagnosis category is a surveyor one, so the title carries that edition's name.
    ASSERT_GE(doc->overview.shindanKubun, 2);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("ソラテン [") + Fixture("house-full.kzm") + QStringLiteral("]"));
    EXPECT_EQ(aboutShown, 1); // the start-up block ran once, after the load
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_EQ(doc->overview.shindanHou, 2); // the overview's confirm-mode OK
    EXPECT_EQ(form.control<QLabel>("Lshindan")->text(), QString::fromUtf8("一般診断法"));
    EXPECT_FALSE(form.control<QPushButton>("Buwagaki")->isEnabled());
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "データ位置の問い合わせ");
}

TEST_F(MainWindowTest, AJunkFileIsRefusedAndTheHouseStaysUntitled) {
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("junk.kzm"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a house");
    f.close();
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), junk}));
    Settle();
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, "読み込み出来ないファイルです。");
    EXPECT_EQ(doc->editor.filePath, "無題");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("ヨタリム [無題]"));
}

std::string Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// 開く of a file that is refused, with a modified house open off the grid's middle and every question answered with its
// default: the command ends at the refusal, so nothing offers to move the house or changes it, its path, its
// caption or its modified mark.
TEST_F(MainWindowTest, ARefusedOpenLeavesTheOpenHouseAsItWas) {
    prompter.Answer(PromptAnswer::No); // leave the fixture's data where they lie off the middle
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), Fixture("house-full.kzm")}));
    Settle();
    ASSERT_EQ(prompter.asked().size(), 1u);
    ASSERT_EQ(prompter.asked()[0].caption, "データ位置の問い合わせ"); // so a wrong step after a refusal would move it
    doc->editor.modified = 1;
    const std::string house = WriteDataFile(*doc);
    const std::string path = doc->editor.filePath;
    const QString caption = form.windowTitle();

    QTemporaryDir dir;
    const std::string good = Slurp(Fixture("house-full.kzm"));
    const std::string old = Slurp(Fixture("one_of_each.kz3"));
    auto patched = [&](std::size_t at, std::string_view bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"cut.kzm", good.substr(0, 20000)},
        {"count.kzm", patched(11462 + 5, "  301")},
        {"signature.kzm", patched(0, "abc")},
        {"noise.kzm", "zkm" + std::string(5000, '\x9f')},
        {"empty.kzm", ""},
        {"cut.kz3", old.substr(0, old.size() / 2)},
    };
    std::vector<std::string> paths;
    for (const auto& f : files) {
        QFile out(dir.filePath(QString::fromUtf8(f.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes.data(), static_cast<qint64>(f.bytes.size()));
        paths.push_back(out.fileName().toStdString());
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.kzm")));
    paths.push_back(dir.filePath(QStringLiteral("folder.kzm")).toStdString());

    for (const std::string& refused : paths) {
        const std::size_t before = prompter.asked().size();
        dialogs.Choose(refused);
        form.FileOpen1Execute();
        Settle();
        ASSERT_EQ(prompter.asked().size(), before + 2) << refused << ": the discard question and the refusal only";
        EXPECT_EQ(prompter.asked()[before].caption, "読込") << refused;
        EXPECT_TRUE(prompter.asked()[before + 1].caption == "読み込みエラー" ||
                    prompter.asked()[before + 1].caption == "読込ファイルエラー")
            << refused;
        EXPECT_TRUE(WriteDataFile(*doc) == house) << refused;
        EXPECT_EQ(doc->editor.filePath, path) << refused;
        EXPECT_EQ(form.windowTitle(), caption) << refused;
        EXPECT_EQ(doc->editor.modified, 1) << refused;
    }
}

TEST_F(MainWindowTest, NewOnAModifiedHouseAsksAndKeepsItOnNo) {
    form.FormCreate({});
    Settle();
    doc->editor.modified = 1;
    AppendRecord(doc->model.kabe[0][0], doc->model.kabeCount[0][0], KabeRec{});
    prompter.Answer(PromptAnswer::No);
    form.FileNew1Execute();
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "終了");
    EXPECT_EQ(doc->model.kabeCount[0][0], 1);
    EXPECT_EQ(doc->editor.modified, 1);

    prompter.Answer(PromptAnswer::Yes);
    form.FileNew1Execute();
    EXPECT_EQ(doc->model.kabeCount[0][0], 0);
    EXPECT_EQ(doc->editor.modified, 0);
}

TEST_F(MainWindowTest, SaveThenOverwriteLeavesOneBackup) {
    form.FormCreate({});
    Settle();
    QTemporaryDir dir;
    const QString savePath = dir.filePath(QStringLiteral("house.kzm"));
    dialogs.Choose(savePath.toStdString());
    doc->editor.modified = 1;
    form.FileSave1Execute();
    EXPECT_EQ(doc->editor.modified, 0);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("ヨタリム [") + savePath + QStringLiteral("]"));
    doc->editor.modified = 1;
    form.BuwagakiClick();
    form.BuwagakiClick();
    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("house.BAK"), QStringLiteral("house.kzm")}));
    ASSERT_FALSE(prompter.asked().empty());
    EXPECT_EQ(prompter.asked().back().caption, "上書き保存");
    Settle();
    EXPECT_FALSE(form.control<QPushButton>("Buwagaki")->isEnabled());
}

TEST_F(MainWindowTest, OverwriteOfAnUntitledHouseSaysSo) {
    form.FormCreate({});
    form.BuwagakiClick();
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "ファイル名がありません");
}

TEST_F(MainWindowTest, ClosingAModifiedHouseAsksAndAFailedSaveKeepsTheWindowOpen) {
    form.FormCreate({});
    form.show();
    doc->editor.modified = 1;
    prompter.Answer(PromptAnswer::Cancel);
    EXPECT_FALSE(form.close());
    dialogs.Choose("/nonexistent-folder/house.kzm");
    prompter.Answer(PromptAnswer::Yes);
    EXPECT_FALSE(form.close()); // the save failed and said so
    EXPECT_EQ(prompter.asked().back().caption, "保存エラー");
    EXPECT_EQ(doc->editor.modified, 1);
    prompter.Answer(PromptAnswer::No);
    EXPECT_TRUE(form.close());
}

} // namespace

namespace {

TEST_F(MainWindowTest, TheScoresOfAnOpenedHouseReachTheResultLabels) {
    prompter.Answer(PromptAnswer::No); // leave the data where they lie on the grid
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), Fixture("house-walls.kzm")}));
    Settle();
    // The labels show what the evaluation made of the loaded house under the overview's forced settings.
    const ResultLabels labels = MakeResultLabels(*doc, doc->editor.curPlan);
    EXPECT_NE(form.control<QLabel>("L1hyox")->text(), QStringLiteral("99.99"));
    EXPECT_EQ(form.control<QLabel>("L1hyox")->text().toStdString(), labels.hyo[0][0].caption);
    EXPECT_EQ(form.control<QLabel>("L1heny")->text().toStdString(), labels.hen[0][1].caption);
}

// The view is centred on the sheet once the window has its final size, which the window manager gives the
// maximised window only after the start-up; it then stays where the user scrolls it.
TEST_F(MainWindowTest, TheViewIsCentredAtTheWindowsFinalSize) {
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")})); // the scroll box has no size yet
    form.show();
    Settle();
    QScrollBar* h = form.control<QScrollArea>("Gamen")->horizontalScrollBar();
    QScrollBar* v = form.control<QScrollArea>("Gamen")->verticalScrollBar();
    auto centred = [&] {
        const QWidget* view = form.control<QScrollArea>("Gamen")->viewport();
        return std::abs(h->value() - (form.control<SheetView>("Sheet")->width() - view->width()) / 2) <= 1 &&
               std::abs(v->value() - (form.control<SheetView>("Sheet")->height() - view->height()) / 2) <= 1;
    };
    EXPECT_TRUE(centred());
    form.resize(1366, 698);
    Settle();
    EXPECT_TRUE(centred());
    form.control<QComboBox>("SCALE")->setCurrentText(QStringLiteral("50"));
    Settle();
    EXPECT_TRUE(centred());

    QWheelEvent wheel(QPointF(10, 10), form.control<QScrollArea>("Gamen")->viewport()->mapToGlobal(QPointF(10, 10)),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(form.control<QScrollArea>("Gamen")->viewport(), &wheel);
    Settle();
    const int scrolled = v->value();
    EXPECT_FALSE(centred());
    form.resize(1000, 600);
    Settle();
    EXPECT_EQ(v->value(), scrolled);
}

// A house named on the command line shows whole, with its grid names, in the maximised window: its data were
// moved to the middle of the grid, and the view is centred after the window took its final size.
TEST_F(MainWindowTest, ACommandLineHouseShowsWholeInTheFinalWindow) {
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), Fixture("house-report.kzm")}));
    form.show();
    Settle();
    form.resize(1366, 698);
    Settle();
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "データ位置の問い合わせ"); // answered Yes
    const Model& m = doc->model;
    const int* r = doc->grid.dataRange; // min X, max X, min Y, max Y
    const double ppm = doc->editor.pixPerMetre;
    // The names stand about a metre outside the used lines.
    const QRect house(
        QPoint(static_cast<int>((m.toorishinX[r[0]] - 1.2) * ppm), static_cast<int>((m.toorishinY[r[2]] - 1.2) * ppm)),
        QPoint(static_cast<int>((m.toorishinX[r[1]] + 1.2) * ppm), static_cast<int>((m.toorishinY[r[3]] + 1.2) * ppm)));
    const QRect shown(
        form.control<SheetView>("Sheet")->mapFrom(form.control<QScrollArea>("Gamen")->viewport(), QPoint(0, 0)),
        form.control<QScrollArea>("Gamen")->viewport()->size());
    EXPECT_TRUE(shown.contains(house));
}

} // namespace

namespace {

// A question as the user meets it: a modal box runs the event loop until it is answered, so posted runs of the hub
// happen while it is open. Records whether another modal (the version box) opened on top of it.
class ModalPrompter : public Prompter {
public:
    std::vector<std::string> captions;
    bool open = false;
    int stacked = 0;

    PromptAnswer Ask(const std::string&, const std::string& caption, PromptIcon, PromptButtons buttons) override {
        captions.push_back(caption);
        if (open)
            ++stacked;
        open = true;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        open = false;
        return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Ok;
    }
};

class ModalDialogs : public DialogPort {
public:
    ModalPrompter questions;
    Prompter& Questions() override { return questions; }
    std::string ChooseOpenPath() override { return std::string(); }
    std::string ChooseSavePath(const std::string&) override { return std::string(); }
    std::string ChooseYousoOpenPath() override { return std::string(); }
    std::string ChooseYousoSavePath() override { return std::string(); }
    void ShowYukachange(YukaHenkouRec&) override {}
    bool ChangeMojiText(std::u16string&) override { return false; }
    bool AdjustSenOffset(double (&)[4], int&) override { return false; }
};

// With a file on the command line, the data-position question is answered before the version box opens.
TEST(MainWindowStartUp, TheVersionBoxWaitsForTheDataPositionQuestion) {
    auto doc = NewDocument();
    ModalDialogs dialogs;
    TyotarimuForm form{*doc, &dialogs};
    int aboutShown = 0, aboutDuringQuestion = 0;
    form.showAbout = [&] {
        ++aboutShown;
        aboutDuringQuestion += dialogs.questions.open ? 1 : 0;
    };
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), Fixture("house-full.kzm")}));
    form.show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.questions.captions, std::vector<std::string>{"データ位置の問い合わせ"});
    EXPECT_EQ(aboutShown, 1);
    EXPECT_EQ(aboutDuringQuestion, 0);
    EXPECT_EQ(dialogs.questions.stacked, 0);
}

// ヘルプ without its file beside the program says so.
TEST_F(MainWindowTest, HelpWithoutItsFileSaysSo) {
    form.FormCreate({});
    ASSERT_FALSE(QFileInfo::exists(
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8("ヨタリム2012.chm"))));
    form.control<QAction>("H2")->trigger();
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "ヘルプ");
    EXPECT_NE(prompter.asked()[0].text.find("ヨタリム2012.chm"), std::string::npos);
}

// The version box is wide enough for its caption on the title bar, and its texts show whole.
TEST(AboutBox, IsWideEnoughForItsCaptionAndTexts) {
    TAboutBox box;
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("バージョン情報"));
    EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()) + 100);
    for (QLabel* label : box.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

// The file dialogs open in the folder of the house on screen, an untitled house's in the working folder.
TEST_F(MainWindowTest, FileDialogsOpenInTheFolderOfTheHouse) {
    form.FormCreate({});
    QTemporaryDir dir;
    QString shown;
    auto closeTheDialog = [&shown] {
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            dialog->reject();
        });
    };
    closeTheDialog();
    form.ChooseOpenPath();
    EXPECT_EQ(shown, QFileInfo(QDir::currentPath()).canonicalFilePath());

    doc->editor.filePath = dir.filePath(QStringLiteral("house.kzm")).toStdString();
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    closeTheDialog();
    form.ChooseOpenPath();
    EXPECT_EQ(shown, folder);
    closeTheDialog();
    form.ChooseSavePath(doc->editor.filePath);
    EXPECT_EQ(shown, folder);
}

} // namespace
