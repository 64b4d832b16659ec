// The print dialog (報告書・計算書・現地調査表 の印刷): the page kinds to print and the print button, which prints them
// as one job on the run's printer. Made once by the main window; its decisions are in reports/Dprint2.
#pragma once

#include <QDialog>

#include "reports/PageKind.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class Prompter;
class ReportPrinter;
struct Document;

class TDprint2Dlg : public QDialog {
    Q_OBJECT
public:
    TDprint2Dlg(Document& doc, ReportPrinter& printer, Prompter& prompter, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QCheckBox* P[PAGE_KINDS]; // P1 … P13, by kind
    QPushButton *allon, *alloff, *OKBtn, *CancelBtn, *Bprinter;

    // The page functions the print run calls.
    PageRenderers renderers = TablePageRenderers();
    // The plan the print run prints: the main window sets the plan on screen before it opens the dialog.
    int plan = 0;

    void allonClick();
    void alloffClick();
    void BprinterClick();
    void OKBtnClick();

protected:
    // The boxes show the kinds chosen last.
    void showEvent(QShowEvent* event) override;

private:
    Document& doc_;
    ReportPrinter& printer_;
    Prompter& prompter_;
};
