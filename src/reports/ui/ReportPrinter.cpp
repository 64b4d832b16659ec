// The run's printer and the print job on a paged device.
#include "reports/ui/ReportPrinter.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QPrintDialog>
#include <QTabWidget>

#include "platform/WriteCheck.h"
#include "platform/qt/QtCanvas.h"

DeviceJob::DeviceJob(QPrinter& printer) : device_(printer), printer_(&printer) {}

DeviceJob::DeviceJob(QPagedPaintDevice& device, const std::string& file) : device_(device), file_(file) {}

DeviceJob::~DeviceJob() {
    canvas_.reset();
    if (painter_.isActive())
        painter_.end();
}

bool DeviceJob::Begin() {
    if (!painter_.begin(&device_))
        return false;
    canvas_ = std::make_unique<QtCanvas>(painter_);
    return true;
}

int DeviceJob::PageWidthDots() const {
    return device_.width();
}

int DeviceJob::PageHeightDots() const {
    return device_.height();
}

int DeviceJob::Dpi() const {
    return device_.logicalDpiX();
}

PrintPlace DeviceJob::Place() const {
    if (!printer_)
        return {file_, {}};
    // Read at the failure: the set-up may have changed the printer since the job was made.
    const QString file = printer_->outputFileName();
    if (!file.isEmpty())
        return {file.toStdString(), {}};
    return {{}, printer_->printerName().toStdString()};
}

std::string DeviceJob::FailureReason() const {
    const PrintPlace place = Place();
    return place.file.empty() ? std::string() : WhyNotWritable(place.file);
}

Canvas& DeviceJob::Device() {
    return *canvas_;
}

bool DeviceJob::DeviceNewPage() {
    return device_.newPage();
}

bool DeviceJob::DeviceEnd() {
    canvas_.reset();
    return painter_.isActive() && painter_.end();
}

QPrinter& ReportPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The margins stay the printer's own: the sheets are fitted into the area it can print.
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

void OfferPrinterAndPaperOnly(QPrintDialog& dialog) {
    // Qt's dialog offers a page range and copies even to a program that prints whole reports, and a range would
    // not reach a PDF file. The report's pages are chosen by kind in the print dialog and printed in one run, so
    // the set-up offers the printer and its paper only: the tab of range and copies goes.
    if (auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs")))
        if (QWidget* copies = tabs->findChild<QWidget*>(QStringLiteral("copiesTab")))
            tabs->setTabVisible(tabs->indexOf(copies), false);
}

ReportPrinter::ReportPrinter(QWidget* parent) {
    QPointer<QWidget> owner(parent);
    setUp = [owner](QPrinter& p) {
        // The dialog lists the system's printers and "Print to File (PDF)".
        QPrintDialog dialog(&p, owner ? owner->window() : QApplication::activeWindow());
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        OfferPrinterAndPaperOnly(dialog);
        const bool confirmed = dialog.exec() == QDialog::Accepted;
        // Every sheet once, whatever an earlier set-up left.
        p.setPrintRange(QPrinter::AllPages);
        p.setCopyCount(1);
        return confirmed;
    };
}
