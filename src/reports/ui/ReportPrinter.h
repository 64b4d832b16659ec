// The printer of the run: one high-resolution A4 portrait printer that both report dialogs set up and print on, and
// the print job on a paged device (a printer or a PDF file).
#pragma once

#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

#include "reports/Dprint2.h"
#include "reports/SheetWriter.h"

class QPagedPaintDevice;
class QPrintDialog;
class QtCanvas;
class QWidget;

// A print job whose pages are the device's pages; the printable area and the resolution are the device's.
class DeviceJob : public PrintJob {
public:
    // On a printer: its output file when it prints to one, else the printer itself.
    explicit DeviceJob(QPrinter& printer);
    // On a device that writes file (a PDF writer, which does not tell its file).
    DeviceJob(QPagedPaintDevice& device, const std::string& file);
    ~DeviceJob() override;
    bool Begin() override;
    int PageWidthDots() const override;
    int PageHeightDots() const override;
    int Dpi() const override;
    PrintPlace Place() const override;
    // Qt's devices fail without a reason: a file's is found by trying it, a printer's stays unknown.
    std::string FailureReason() const override;

protected:
    Canvas& Device() override;
    bool DeviceNewPage() override;
    bool DeviceEnd() override;

private:
    QPagedPaintDevice& device_;
    const QPrinter* printer_ = nullptr;
    std::string file_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

// The system's print dialog as the printer set-up: the printer and its paper, no page range, no copies.
void OfferPrinterAndPaperOnly(QPrintDialog& dialog);

class ReportPrinter : public PrinterSetup {
public:
    // The set-up dialog opens over parent.
    explicit ReportPrinter(QWidget* parent);

    // The system's print dialog on the printer: true when confirmed. Tests preset a printer instead.
    std::function<bool(QPrinter&)> setUp;
    bool Run() override { return setUp(printer()); }

    // Made at its first use, so that opening the program does not start the system's printing.
    QPrinter& printer();

private:
    std::unique_ptr<QPrinter> printer_;
};
