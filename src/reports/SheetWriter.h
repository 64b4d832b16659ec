// The life of a report sheet: where a page function's sheets go (the preview keeps the last one, a print job draws
// each on its device), and the steps every sheet takes from its white fill to its delivery.
#pragma once

#include <string>

#include "platform/Metafile.h"
#include "reports/PageAreaCanvas.h"
#include "reports/ReportDraw.h"

struct Document;

// Where the sheets of a page function go.
class ReportTarget {
public:
    virtual ~ReportTarget() = default;
    // The canvas the next sheet is drawn on, and the end of that sheet.
    virtual Canvas& BeginSheet() = 0;
    virtual void EndSheet() = 0;
    // A print job's next page; its pages are numbered from 1 through the whole job.
    virtual void NewPage() {}
    virtual int PageNumber() const { return 0; }
    virtual HeaderTime Now() const { return LocalHeaderTime(); }
};

// The preview: each sheet is recorded, and the last one delivered is the one shown.
class PreviewTarget : public ReportTarget {
public:
    Canvas& BeginSheet() override;
    void EndSheet() override;
    const Metafile& sheet() const { return shown_; }
    int sheetsDelivered() const { return delivered_; }

private:
    Metafile drawing_;
    Metafile shown_;
    int delivered_ = 0;
};

// Where a print job goes.
struct PrintPlace {
    std::string file;
    std::string printer;
};

// A print job on a device: every sheet is drawn on the device canvas as it comes.
class PrintJob : public ReportTarget {
public:
    // Starts the job; false when it cannot start.
    virtual bool Begin() = 0;
    // Ends the job; false when it failed at any point.
    bool End();
    // The printable area in dots and the horizontal dots per inch.
    virtual int PageWidthDots() const = 0;
    virtual int PageHeightDots() const = 0;
    virtual int Dpi() const = 0;
    // Where the job prints, for the message when it fails: the file it writes (a PDF), or else the printer's name;
    // both empty when the device has neither.
    virtual PrintPlace Place() const { return {}; }
    // After a failure, the system's reason (as strerror words it), or empty where the device gives none.
    virtual std::string FailureReason() const { return {}; }

    Canvas& BeginSheet() override { return Device(); }
    void EndSheet() override {}
    void NewPage() override;
    int PageNumber() const override { return page_; }

protected:
    virtual Canvas& Device() = 0;
    // Starts a new device page; false when the device failed.
    virtual bool DeviceNewPage() = 0;
    // Finishes the device's document; false when it failed.
    virtual bool DeviceEnd() = 0;

private:
    int page_ = 1;
    bool failed_ = false;
};

// One call of a page function: begin each sheet, draw it, end it; End says when the preview has its sheet.
//   SheetWriter w(doc, target, PAGE_KEISAN1, scale, page);
//   for (...) { Canvas& c = w.Begin(); ...; if (w.End(more)) return 1; }
//   return 0;
class SheetWriter {
public:
    SheetWriter(const Document& doc, ReportTarget& target, int kind, double scale, int page);
    bool Printing() const { return page_ == 0; }
    // A new sheet filled white: the one-sheet kinds then draw with a clear brush, the multi-sheet kinds and the
    // blank kind with a solid white one until the header or the page clears it; the sheet font is italic until the
    // page sets its own; a printed sheet gets the page header. What is drawn on it goes to the target's canvas,
    // every text kept inside the page area.
    Canvas& Begin();
    // Ends the sheet; more says that another sheet of the kind follows. Printing starts a new page before that
    // sheet. True when the preview has just reached the sheet it asked for and more follow: the page function
    // then returns 1 at once.
    bool End(bool more);

private:
    const Document& doc_;
    ReportTarget& target_;
    int kind_;
    double scale_;
    int page_;
    int countdown_;
    PageAreaCanvas sheet_;
};
