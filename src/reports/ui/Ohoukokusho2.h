// The report preview (報告書): one tab per page kind offered, showing one sheet at a time, the zoom, the paging through
// the sheets of a kind, the printer set-up and the way to the print dialog. Made once by the main window, so the zoom,
// the tab and the page state last the run; its decisions are in reports/Ohoukokusho2.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/Metafile.h"
#include "reports/PageKind.h"
#include "reports/ui/ReportPrinter.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
struct Document;

// A tab's sheet: the recorded sheet played at the widget's size, so it is drawn sharp at every zoom.
class PreviewSheet : public QWidget {
    Q_OBJECT
public:
    void SetSheet(const Metafile& sheet);
    const Metafile& sheet() const { return sheet_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Metafile sheet_;
};

class TOhoukokusho2Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TOhoukokusho2Dlg(Document& doc, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* Panel1;
    QScrollArea* scrollBoxes[PAGE_KINDS]; // Shoukoku1 … Shoumon
    PreviewSheet* images[PAGE_KINDS];     // houkoku1 … houmon
    QComboBox* Cbairitsu = nullptr;
    QPushButton *Bpagewidth, *Bpageall, *Bprinter, *Bprint, *OKBtn, *Bprevi, *Bnext;
    QLabel* Lpage;

    // The printer and its set-up dialog, shared with the print dialog.
    ReportPrinter PrinterSetupDialog1;
    // The zoom: every sheet is 2100 × bairitsu by 2970 × bairitsu pixels.
    double bairitsu = 1.0;
    // The page functions the tabs show.
    PageRenderers renderers = TablePageRenderers();
    // The plan the tabs show: the main window sets the plan on screen before it opens the preview.
    int plan = 0;
    // 印刷: the main window shows the print dialog.
    std::function<void()> showPrintDialog;

    void CbairitsuChange();
    void BpagewidthClick();
    void BpageallClick();
    void BprinterClick();
    void BprintClick();
    void BnextClick();
    void BpreviClick();
    void PageControl1Change();
    // Composes the selected tab's sheet and sets the paging controls.
    void RenderCurrent();
    // Every tab's sheet at the zoom, each scrolled back to its top left corner.
    void ResizePreviewImages();
    // Wheel notches (positive: down): every tab scrolls, not only the one shown.
    void WheelScroll(int notches);

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowZoom();
    void Rezoom();
    void Page(int step);

    Document& doc_;
    bool fitted_ = false;
    int wheelRest_ = 0; // eighths of a degree short of a notch
};
