#include "editor/ui/yotarimuPanel.h"

#include "editor/ui/yotarimu.h"
#include "model/NewDocument.h"
#include "platform/qt/QtCanvas.h"
#include "state/Document.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTemporaryDir>
#include <clocale>
#include <locale.h>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// The window finds its controls by name: a name used twice would bind one member to the wrong control, and a group
// named before it is built would stop the program.
TEST(yotarimuPanel, NamesAreUniqueAndGroupsComeFirst) {
    std::set<std::string> names;
    std::set<std::string> groups{""};
    for (const auto& table : {PanelControls(), MenuControls()}) {
        for (const ControlRow& row : table) {
            EXPECT_TRUE(groups.count(row.group)) << row.name << " in " << row.group;
            if (*row.name) {
                EXPECT_TRUE(names.insert(row.name).second) << row.name;
            }
            if (row.kind == ControlKind::Group || row.kind == ControlKind::Panel || row.kind == ControlKind::Menu)
                groups.insert(row.name);
        }
    }
}

// Two controls in one cell of a grid would lie on top of each other.
TEST(yotarimuPanel, NoTwoControlsShareACell) {
    std::set<std::tuple<std::string, int, int>> cells;
    for (const ControlRow& row : PanelControls())
        for (int r = row.cell.row; r < row.cell.row + row.cell.rowSpan; ++r)
            for (int c = row.cell.column; c < row.cell.column + row.cell.columnSpan; ++c)
                EXPECT_TRUE(cells.insert({row.group, r, c}).second)
                    << QString::fromUtf8(row.caption).toStdString() << " at " << r << ", " << c;
}

} // namespace

namespace {

// The locale the fit test runs under again in a child process of its own: Qt and fontconfig take the process's
// locale once, at start.
constexpr const char* JAPANESE_LOCALE = "ja_JP.UTF-8";
constexpr const char* CHILD_LOCALE_VARIABLE = "YOTA_TEST_LOCALE";

// Every control of the panel that the user must read or press, and every label of 計算結果.
std::vector<QWidget*> ControlsToSee(TyotarimuForm& form) {
    std::vector<QWidget*> controls;
    QWidget* panel = Control<QWidget>(&form, "Panel1");
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
        controls.push_back(b);
    for (QLabel* l : form.control<QGroupBox>("Gkekka")->findChildren<QLabel*>())
        controls.push_back(l);
    return controls;
}

// Each control lies wholly inside every widget that holds it (a group box cuts off what sticks out), is no smaller
// than it asks to be (a caption is not cut), and lies inside the panel's viewport as it stands, unscrolled.
void ExpectWhollyVisible(TyotarimuForm& form, const std::string& where) {
    QWidget* panel = Control<QWidget>(&form, "Panel1");
    auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    const QWidget* viewport = scroll->viewport();
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << where << ": the panel needs scrolling";
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << where << ": the panel needs scrolling";
    for (QWidget* w : ControlsToSee(form)) {
        if (!w->isVisibleTo(panel))
            continue;
        const std::string name =
            w->objectName().toStdString() + " \"" +
            (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QAbstractButton*>(w)->text())
                .toStdString() +
            "\" at " + where;
        EXPECT_GE(w->width(), w->sizeHint().width()) << name;
        EXPECT_GE(w->height(), w->sizeHint().height()) << name;
        for (QWidget* holder = w->parentWidget(); holder != viewport; holder = holder->parentWidget()) {
            const QRect r(w->mapTo(holder, QPoint(0, 0)), w->size());
            EXPECT_TRUE(holder->rect().contains(r)) << name << " sticks out of " << holder->objectName().toStdString();
        }
        const QRect inView(w->mapTo(viewport, QPoint(0, 0)), w->size());
        EXPECT_TRUE(viewport->rect().contains(inView)) << name << " lies outside the panel's visible area";
    }
}

// Shows the window and lets the start-up run (it maximises the window), then gives the window back its own size.
void ShowAfterStartUp(TyotarimuForm& form) {
    form.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    form.setWindowState(Qt::WindowNoState);
}

// A laptop screen of 1366 × 768 leaves about 1366 × 698 to a maximised window under a title bar and a desktop panel.
// There, as on a larger screen and at the window's own size, the panel shows every control and every result whole
// without scrolling, in every mode: no tool dialog lies over the panel either. Empty and hidden rows take no room.
TEST(yotarimuPanel, EveryControlAndResultShowsWhole) {
    if (const QByteArray wanted = qgetenv(CHILD_LOCALE_VARIABLE); !wanted.isEmpty()) {
        // The child run: the locale must really be in force, and Qt lists the Japanese faces by their Japanese names.
        ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), wanted.constData());
        EXPECT_EQ(QLocale::system().name(), QStringLiteral("ja_JP"));
        EXPECT_TRUE(JapaneseFontsInstalled());
    }
    auto doc = NewDocument();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};
    form.showAbout = [] {};
    const QSize defaultSize = form.size();
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")}));
    ShowAfterStartUp(form);
    // The results are written in the chosen face, whatever the locale's fallback would be.
    EXPECT_EQ(QFontInfo(form.control<QLabel>("L1hyox")->font()).family(), QFontInfo(UiFont()).family());
    // Of the result marks only 柱軸力： shows; the rows below it are empty and take no room.
    EXPECT_FALSE(Control<QWidget>(&form, "Label15")->isVisibleTo(form.control<QGroupBox>("Gkekka")));
    EXPECT_LE(form.control<QGroupBox>("Gkekka")->sizeHint().height(),
              form.control<QLabel>("Label14")->geometry().bottom() + 12);
    QWidget* panel = Control<QWidget>(&form, "Panel1");
    const QSize sizes[] = {defaultSize, {1366, 698}, {1920, 1080 - 40}};
    for (const QSize& size : sizes) {
        form.resize(size);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
        ASSERT_EQ(form.size(), size) << where;
        ExpectWhollyVisible(form, where);
        for (QRadioButton* mode : form.findChildren<QRadioButton*>()) {
            if (!form.control<QGroupBox>("G5")->isAncestorOf(mode) || !mode->isEnabled())
                continue;
            mode->click();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            const std::string inMode = where + " in mode " + mode->text().toStdString();
            ExpectWhollyVisible(form, inMode);
            if (QWidget* tool = form.toolDialog(static_cast<InputMode>(doc->editor.inputMode)))
                EXPECT_FALSE(tool->frameGeometry().intersects(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())))
                    << inMode << ": the tool dialog lies over the panel";
        }
    }
}

// On a screen too small for the panel's width, the panel narrows and scrolls sideways as well.
TEST(yotarimuPanel, ANarrowWindowScrollsThePanelBothWays) {
    auto doc = NewDocument();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};
    form.showAbout = [] {};
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")}));
    ShowAfterStartUp(form);
    QWidget* panel = Control<QWidget>(&form, "Panel1");
    auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    form.resize(scroll->sizeHint().width() / 2 + 100, 400);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_LE(form.width(), scroll->sizeHint().width()); // the window is not held wider than asked
    EXPECT_LT(scroll->viewport()->width(), panel->width());
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisibleTo(scroll));
    EXPECT_GE(scroll->horizontalScrollBar()->maximum(), panel->width() - scroll->viewport()->width());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

// The same test under ja_JP.UTF-8, made for the test where the system lacks it.
TEST(yotarimuPanel, EveryControlAndResultShowsWholeUnderTheJapaneseLocale) {
    if (qEnvironmentVariableIsSet(CHILD_LOCALE_VARIABLE))
        GTEST_SKIP() << "the child run tests only the panel";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir localeDir;
    if (locale_t l = newlocale(LC_ALL_MASK, JAPANESE_LOCALE, locale_t(0))) {
        freelocale(l);
    } else {
        // localedef writes a locale into a folder of our own, which LOCPATH points glibc to: no root rights needed.
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("ja_JP"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                           localeDir.filePath(QString::fromUtf8(JAPANESE_LOCALE))});
        if (!QFileInfo::exists(localeDir.filePath(QStringLiteral("ja_JP.UTF-8/LC_CTYPE"))))
            GTEST_SKIP() << "ja_JP.UTF-8 is not installed and localedef could not make it (locale sources missing?)";
        env.insert(QStringLiteral("LOCPATH"), localeDir.path());
    }
    env.remove(QStringLiteral("LANGUAGE"));
    for (const char* variable : {"LANG", "LC_ALL", CHILD_LOCALE_VARIABLE})
        env.insert(QString::fromUtf8(variable), QString::fromUtf8(JAPANESE_LOCALE));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=yotarimuPanel.EveryControlAndResultShowsWhole")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
