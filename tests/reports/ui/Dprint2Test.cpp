/*
 * Tests for the print dialog: which page kinds its boxes show and keep, select-all and clear-all,
 * and printing the chosen kinds into one PDF with page numbers running across kinds. It also
 * covers asking for printer set-up and reporting a PDF that cannot be written. The fixture builds
 * a document, a scripted prompter, a printer whose set-up callback is replaced, and the dialog
 * over all three. The dialog writes to the printer's output file, and PrintedPages reads that file
 * back through pdftotext to get each page's header numbers.
 */
#include "reports/ui/Dprint2.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "../TwoSheetKind.h"
#include "ReportHouse.h"
#include "reports/PageKind.h"
#include "reports/SheetWriter.h"
#include "reports/ui/ReportPrinter.h"

namespace {

class PrintDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = OpenedReportHouse();
    ScriptedPrompter prompter;
    ReportPrinter printer{nullptr};
    // Members are initialised in declaration order, so the dialog must stay declared after the
    // document, printer and prompter it is given.
    TDprint2Dlg dlg{*doc, printer, prompter};
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    // Counts calls to the printer's set-up callback, so tests can tell whether printing asked for
    // set-up.
    int setUps = 0;

    void SetUp() override {
        // The system dialog replaced by a preset PDF printer, confirmed.
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(pdf);
        // The comma expression counts the call and then returns true, so set-up is always
        // confirmed unless a test replaces the callback.
        printer.setUp = [this](QPrinter&) { return ++setUps, true; };
        // Marked as already set up, so an ordinary print should not call set-up;
        // PrintsTheChosenKindsNumberedThrough expects setUps to stay 0.
        doc->pages.printerSetupDone = 1;
        // The planning sheet prints two sheets here, so one report page plus this kind gives three
        // pages, P. 1 to P. 3.
        dlg.renderers[PAGE_KEISAN1] = DrawTwoSheets;
    }
    void Open() {
        dlg.show();
        ASSERT_TRUE(dlg.isVisible());
    }
    // Clicks 6 px from the left edge at mid height, a point inside the button.
    void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // Clears every box first, so only the listed kinds end up checked.
    void Choose(std::initializer_list<int> kinds) {
        for (QCheckBox* box : dlg.P)
            box->setChecked(false);
        for (int k : kinds)
            dlg.P[k]->setChecked(true);
    }
    // The pages of the PDF, each page's header page numbers.
    std::vector<QStringList> PrintedPages() {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty()) {
            ADD_FAILURE() << "pdftotext is not installed";
            return {};
        }
        QProcess p;
        p.start(tool, {pdf, QStringLiteral("-")});
        p.waitForFinished();
        // pdftotext ends each page with a form feed, so splitting on it leaves an empty last
        // element.
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        pages.removeLast(); // after the last page's form feed
        std::vector<QStringList> out;
        // Matches "P." followed by a space or digit and then a digit, the two-column form that
        // asprintf("P.%2d") gives, such as "P. 3" or "P.12".
        static const QRegularExpression number(QStringLiteral("P\\.[ 0-9][0-9]"));
        for (const QString& page : pages) {
            QStringList found;
            for (auto m = number.globalMatch(page); m.hasNext();)
                found << m.next().captured();
            out.push_back(found);
        }
        return out;
    }
};

TEST_F(PrintDialogTest, FormAsDeclared) {
    Open();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("報告書・計算書・現地調査表 の印刷"));
    EXPECT_EQ(dlg.GroupBox1->title(), QString::fromUtf8("印刷するページ"));
    EXPECT_EQ(dlg.P[0]->text(), QString::fromUtf8("報告書（第１面）　　"));
    EXPECT_EQ(dlg.P[PAGE_KEISAN1]->text(), QString::fromUtf8("プランニングシート"));
    EXPECT_FALSE(dlg.P[PAGE_HOUMON]->isVisible());
    EXPECT_FALSE(dlg.P[PAGE_HOUMON]->isEnabled());
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.OKBtn->toolTip(), QString::fromUtf8("最初に印刷する時は、プリンター・用紙を尋ねます。"));
    // The boxes show the kinds chosen so far: all but the check sheet at start.
    for (int k = 0; k < PAGE_KINDS; ++k)
        EXPECT_EQ(dlg.P[k]->isChecked(), k < PAGE_CHECKSHEET) << k;
}

TEST_F(PrintDialogTest, SelectAllKeepsTheCheckSheetOutAndClearAllClearsIt) {
    Open();
    Choose({});
    Click(dlg.allon);
    EXPECT_TRUE(dlg.P[0]->isChecked() && dlg.P[PAGE_KEISAN3]->isChecked());
    EXPECT_FALSE(dlg.P[PAGE_CHECKSHEET]->isChecked());
    dlg.P[PAGE_CHECKSHEET]->setChecked(true);
    Click(dlg.alloff);
    for (int k = 0; k < PAGE_KINDS; ++k)
        EXPECT_FALSE(dlg.P[k]->isChecked()) << k;
}

TEST_F(PrintDialogTest, PrintsTheChosenKindsNumberedThrough) {
    Open();
    Choose({PAGE_HOUKOKU1, PAGE_KEISAN1});
    Click(dlg.OKBtn);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(setUps, 0);
    const std::vector<QStringList> three = {
        {QStringLiteral("P. 1")}, {QStringLiteral("P. 2")}, {QStringLiteral("P. 3")}};
    EXPECT_EQ(PrintedPages(), three);
    EXPECT_TRUE(prompter.asked().empty());

    // The choice is kept for the next showing; only the check sheet gives one page.
    Open();
    EXPECT_TRUE(dlg.P[PAGE_KEISAN1]->isChecked());
    EXPECT_FALSE(dlg.P[PAGE_HOUKOKU2]->isChecked());
    Choose({PAGE_CHECKSHEET});
    Click(dlg.OKBtn);
    EXPECT_EQ(PrintedPages(), std::vector<QStringList>{{QStringLiteral("P. 1")}});
}

TEST_F(PrintDialogTest, TheWholeReportPrintsEverySheetThePreviewShows) {
    // Puts back the real planning-sheet drawer, so the printed count matches the preview's.
    dlg.renderers[PAGE_KEISAN1] = PAGE_KIND_TABLE[PAGE_KEISAN1].draw;
    int sheets = 0;
    // Every draw call is counted, including the one that returns 0, so a zero return marks a
    // kind's last sheet. The page > 100 guard stops a kind after at most 101 sheets.
    for (int kind = 0; kind <= PAGE_CHECKSHEET; ++kind)
        for (int page = 1;; ++page) {
            PreviewTarget preview;
            ++sheets;
            if (PAGE_KIND_TABLE[kind].draw(*doc, doc->editor.curPlan, preview, 10.0, page) == 0 || page > 100)
                break;
        }
    Open();
    Click(dlg.allon);
    dlg.P[PAGE_CHECKSHEET]->setChecked(true);
    Click(dlg.OKBtn);
    const std::vector<QStringList> pages = PrintedPages();
    // Each printed page must carry exactly one number, counting from 1 through all the kinds in
    // order.
    ASSERT_EQ(static_cast<int>(pages.size()), sheets);
    for (int p = 0; p < sheets; ++p)
        EXPECT_EQ(pages[p], QStringList{QString::asprintf("P.%2d", p + 1)}) << p;
}

TEST_F(PrintDialogTest, NoBoxOrACancelledSetUpPrintsNothing) {
    Open();
    Choose({});
    Click(dlg.OKBtn);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(QFile::exists(pdf));

    // Not set up yet and cancelled: nothing printed, and asked again at the next print.
    doc->pages.printerSetupDone = 0;
    // Captured by reference, so setting confirm later changes what the callback answers.
    bool confirm = false;
    printer.setUp = [this, &confirm](QPrinter&) { return ++setUps, confirm; };
    for (int i = 0; i < 2; ++i) {
        Open();
        Choose({PAGE_HOUKOKU1});
        Click(dlg.OKBtn);
    }
    // Each cancelled print asked for set-up again, so two prints give two calls.
    EXPECT_EQ(setUps, 2);
    EXPECT_FALSE(QFile::exists(pdf));

    // 印刷設定変更 confirmed: the print asks no more.
    confirm = true;
    Open();
    // This click is the third set-up call; the print that follows must not add a fourth.
    Click(dlg.Bprinter);
    Click(dlg.OKBtn);
    EXPECT_EQ(setUps, 3);
    EXPECT_EQ(PrintedPages().size(), 1u);
    EXPECT_TRUE(prompter.asked().empty());
}

// A PDF that cannot be written: the message names the file and gives the system's reason, and nothing is written.
TEST_F(PrintDialogTest, APdfThatCannotBeWrittenSaysWhichAndWhy) {
    // A regular file named "a file", so a path that goes through it as a folder fails with
    // ENOTDIR.
    QFile file(dir.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        const char* path;
        int error;
    } cases[] = {
        {"missing/report.pdf", ENOENT}, // a folder that does not exist
        {"a file/report.pdf", ENOTDIR}, // a folder that is a file
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.path));
        printer.printer().setOutputFileName(path);
        // A new prompter and dialog for each case, so asked() holds only that case's message.
        ScriptedPrompter asked;
        TDprint2Dlg print{*doc, printer, asked};
        print.show();
        Click(print.OKBtn);
        ASSERT_EQ(asked.asked().size(), 1u) << c.path;
        // The expected text is a heading, a blank line, the path, a blank line and the system's
        // reason for the error.
        EXPECT_EQ(asked.asked()[0].text,
                  "印刷できませんでした。\n\n" + path.toStdString() + "\n\n" + std::strerror(c.error));
        EXPECT_EQ(asked.asked()[0].caption, "印刷エラー");
        EXPECT_FALSE(QFile::exists(path));
    }
}

} // namespace
