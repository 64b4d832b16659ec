// The report preview's form; its decisions are in reports/Ohoukokusho2.
#include "reports/ui/Ohoukokusho2.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "platform/qt/FormBuilder.h"
#include "platform/qt/QtCanvas.h"
#include "reports/Ohoukokusho2.h"
#include "state/Document.h"

namespace {

using K = ControlKind;

const ControlRow PANEL_CONTROLS[] = {
    {"Label1", K::Label, "表示倍率", "", PLAIN, {0, 0}},
    {"Cbairitsu", K::Combo, "25%|50%|*100%|200%|400%", "", EDITABLE, {1, 0}},
    {"Bpagewidth", K::Button, "ページ幅", "", PLAIN, {2, 0}},
    {"Bpageall", K::Button, "ページ全体", "", PLAIN, {3, 0}},
    {"Bprinter", K::Button, "プリンタの設定", "", PLAIN, {4, 0}},
    {"Bprint", K::Button, "印刷", "", PLAIN, {5, 0}},
    {"OKBtn", K::Button, "閉じる", "", PLAIN, {6, 0}},
    {"Lpage", K::Label, "", "", PLAIN, {7, 0}},
    {"Bprevi", K::Button, "↑", "", DISABLED | BOLD, {8, 0}},
    {"Bnext", K::Button, "↓", "", DISABLED | BOLD, {9, 0}},
};

// The scroll box and the image of each tab, by kind.
struct PreviewTabRec {
    const char* scrollBox;
    const char* image;
};

const PreviewTabRec PREVIEW_TABS[PAGE_KINDS] = {
    {"Shoukoku1", "houkoku1"}, {"Shoukoku2", "houkoku2"}, {"Sgenchi1", "genchi1"}, {"Sgenchi2", "genchi2"},
    {"Sgenchi3", "genchi3"},   {"Shyoushi", "hyoushi"},   {"Skeisan1", "keisan1"}, {"Skeisan2", "keisan2"},
    {"Skeisan4", "keisan4"},   {"Skeisan5", "keisan5"},   {"Skeisan3", "keisan3"}, {"SChecksheet", "Checksheet"},
    {"Shoumon", "houmon"},
};

QFont PanelFont(int pixels, bool bold) {
    QFont f = UiFont();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

void PreviewSheet::SetSheet(const Metafile& sheet) {
    sheet_ = sheet;
    update();
}

void PreviewSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.scale(width() / PAPER_WIDTH, height() / PAPER_HEIGHT);
    QtCanvas canvas(p);
    sheet_.Replay(canvas);
}

TOhoukokusho2Dlg::TOhoukokusho2Dlg(Document& doc, QWidget* parent)
    : QDialog(parent), PrinterSetupDialog1(this), doc_(doc) {
    setObjectName(QStringLiteral("Ohoukokusho2Dlg"));
    setWindowTitle(QString::fromUtf8("報告書"));
    setFont(UiFont());
    setModal(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int k = 0; k < PAGE_KINDS; ++k) {
        const PreviewTabRec& t = PREVIEW_TABS[k];
        auto* box = new QScrollArea;
        box->setObjectName(QString::fromUtf8(t.scrollBox));
        box->setWidgetResizable(false);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* image = new PreviewSheet;
        image->setObjectName(QString::fromUtf8(t.image));
        box->setWidget(image);
        box->viewport()->installEventFilter(this);
        scrollBoxes[k] = box;
        images[k] = image;
        if (k == PAGE_HOUMON) {
            // The hidden kind is never offered, so it has no tab and the tab index is the kind of every tab. Not a
            // hidden tab either: a hidden last tab leaves the bar's scroll arrows disabled, and a click on a tab then
            // scrolls the later tabs out of reach.
            box->setParent(this);
            box->hide();
            continue;
        }
        const std::u16string_view caption = PAGE_KIND_TABLE[k].tabCaption;
        PageControl1->addTab(box, QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    row->addWidget(PageControl1, 1);

    Panel1 = new QWidget;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(90);
    BuildControls(Panel1, PANEL_CONTROLS);
    row->addWidget(Panel1);

    Cbairitsu = Control<QComboBox>(this, "Cbairitsu");
    Bpagewidth = Control<QPushButton>(this, "Bpagewidth");
    Bpageall = Control<QPushButton>(this, "Bpageall");
    Bprinter = Control<QPushButton>(this, "Bprinter");
    Bprint = Control<QPushButton>(this, "Bprint");
    OKBtn = Control<QPushButton>(this, "OKBtn");
    Lpage = Control<QLabel>(this, "Lpage");
    Bprevi = Control<QPushButton>(this, "Bprevi");
    Bnext = Control<QPushButton>(this, "Bnext");
    Lpage->setFont(PanelFont(13, false));
    Bprevi->setFont(PanelFont(19, true));
    Bnext->setFont(PanelFont(19, true));
    OKBtn->setDefault(true);

    // The user's choice and typing change the zoom; the fits set the text without reading it back.
    connect(Cbairitsu, &QComboBox::activated, this, &TOhoukokusho2Dlg::CbairitsuChange);
    connect(Cbairitsu->lineEdit(), &QLineEdit::textEdited, this, &TOhoukokusho2Dlg::CbairitsuChange);
    // Return in the zoom box (its typing goes to the box, the edit's focus proxy) is for the zoom: the box keeps it
    // from 閉じる, the default button.
    Cbairitsu->installEventFilter(this);
    connect(Bpagewidth, &QPushButton::clicked, this, &TOhoukokusho2Dlg::BpagewidthClick);
    connect(Bpageall, &QPushButton::clicked, this, &TOhoukokusho2Dlg::BpageallClick);
    connect(Bprinter, &QPushButton::clicked, this, &TOhoukokusho2Dlg::BprinterClick);
    connect(Bprint, &QPushButton::clicked, this, &TOhoukokusho2Dlg::BprintClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Bnext, &QPushButton::clicked, this, &TOhoukokusho2Dlg::BnextClick);
    connect(Bprevi, &QPushButton::clicked, this, &TOhoukokusho2Dlg::BpreviClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TOhoukokusho2Dlg::PageControl1Change);

    resize(984, 762);
    ResizePreviewImages();
}

void TOhoukokusho2Dlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first showing fits the sheet's width, once the tabs have their size.
    if (!fitted_) {
        fitted_ = true;
        BpagewidthClick();
    } else {
        RenderCurrent();
    }
}

void TOhoukokusho2Dlg::ShowZoom() {
    Cbairitsu->setEditText(QString::fromStdString(ZoomText(bairitsu)));
}

void TOhoukokusho2Dlg::Rezoom() {
    ResizePreviewImages();
    RenderCurrent();
}

void TOhoukokusho2Dlg::CbairitsuChange() {
    bairitsu = ZoomFromText(Cbairitsu->currentText().toStdString(), bairitsu);
    Rezoom();
}

void TOhoukokusho2Dlg::BpagewidthClick() {
    bairitsu = PageWidthZoom(PageControl1->width(), bairitsu);
    ShowZoom();
    Rezoom();
}

void TOhoukokusho2Dlg::BpageallClick() {
    bairitsu = PageAllZoom(PageControl1->width(), PageControl1->height(), bairitsu);
    ShowZoom();
    Rezoom();
}

void TOhoukokusho2Dlg::BprinterClick() {
    RunPrinterSetup(doc_.pages, PrinterSetupDialog1);
}

void TOhoukokusho2Dlg::BprintClick() {
    if (showPrintDialog)
        showPrintDialog();
}

void TOhoukokusho2Dlg::Page(int step) {
    StepPreviewPage(doc_.pages, PageControl1->currentIndex(), step);
    ResizePreviewImages();
    RenderCurrent();
}

void TOhoukokusho2Dlg::BnextClick() {
    Page(1);
}

void TOhoukokusho2Dlg::BpreviClick() {
    Page(-1);
}

void TOhoukokusho2Dlg::PageControl1Change() {
    RenderCurrent();
}

void TOhoukokusho2Dlg::RenderCurrent() {
    const int pageKind = PageControl1->currentIndex();
    if (pageKind < 0 || pageKind >= PAGE_KINDS)
        return;
    PreviewTarget target;
    const PreviewPagingRec paging = RenderPreviewSheet(doc_, plan, pageKind, renderers[pageKind], target);
    images[pageKind]->SetSheet(target.sheet());
    Bnext->setEnabled(paging.nextEnabled);
    Bprevi->setEnabled(paging.previEnabled);
    Lpage->setText(QString::fromStdString(paging.counter));
}

void TOhoukokusho2Dlg::ResizePreviewImages() {
    const PreviewSheetSize size = PreviewSheetSizeOf(bairitsu);
    for (int k = 0; k < PAGE_KINDS; ++k) {
        images[k]->resize(size.width, size.height);
        scrollBoxes[k]->horizontalScrollBar()->setValue(0);
        scrollBoxes[k]->verticalScrollBar()->setValue(0);
    }
}

void TOhoukokusho2Dlg::WheelScroll(int notches) {
    // A hidden tab learns its scroll range only when it is shown; all sheets have one size and all tabs one
    // viewport, so the shown tab's range is everyone's.
    const QScrollBar* shown = static_cast<QScrollArea*>(PageControl1->currentWidget())->verticalScrollBar();
    for (QScrollArea* box : scrollBoxes) {
        QScrollBar* bar = box->verticalScrollBar();
        if (box != PageControl1->currentWidget())
            bar->setRange(shown->minimum(), shown->maximum());
        bar->setValue(bar->value() + notches * WHEEL_STEP_PX);
    }
}

void TOhoukokusho2Dlg::wheelEvent(QWheelEvent* event) {
    // A turn away from the user (positive) scrolls up; partial turns add up to notches.
    wheelRest_ -= event->angleDelta().y();
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    WheelScroll(notches);
    event->accept();
}

bool TOhoukokusho2Dlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Cbairitsu) {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CbairitsuChange();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    // The scroll boxes would scroll only themselves, by their own step: the form's wheel handling takes the event.
    // A sideways turn (a tilted wheel, a touchpad) is left to the box, which scrolls a zoomed sheet sideways.
    if (event->type() == QEvent::Wheel && static_cast<QWheelEvent*>(event)->angleDelta().y() == 0)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
