// The preview and print targets and the steps of one report sheet.
#include "reports/SheetWriter.h"

#include "reports/PageKind.h"
#include "state/Document.h"

// Each sheet starts a fresh recording, so anything drawn before a sheet that never reached
// EndSheet is dropped.
Canvas& PreviewTarget::BeginSheet() {
    drawing_ = Metafile();
    return drawing_;
}

// Only finished sheets reach shown_, so sheet() holds the last finished sheet, and delivered_
// counts them.
void PreviewTarget::EndSheet() {
    shown_ = drawing_;
    ++delivered_;
}

bool PrintJob::End() {
    // DeviceEnd runs even after an earlier page failure, so the device document is still closed;
    // the job reports false if either step failed.
    const bool ended = DeviceEnd();
    return ended && !failed_;
}

void PrintJob::NewPage() {
    if (!DeviceNewPage())
        failed_ = true;
    // The page number advances even when the device failed, so later headers keep their numbering.
    ++page_;
}

SheetWriter::SheetWriter(const Document& doc, ReportTarget& target, int kind, double scale, int page)
    : doc_(doc), target_(target), kind_(kind), scale_(scale), page_(page), countdown_(page) {}

Canvas& SheetWriter::Begin() {
    // The target's canvas is wrapped with the page-area width, which keeps every text inside that
    // width.
    sheet_.Attach(target_.BeginSheet(), MMToDevice(PAGE_AREA_WIDTH_MM, scale_));
    Canvas& c = sheet_;
    Font sheetFont;
    sheetFont.italic = true;
    c.SetFont(sheetFont);
    const bool startsSolid = PAGE_KIND_TABLE[kind_].multiSheet;
    if (startsSolid)
        c.SetBrushStyle(BrushStyle::Clear); // set before the fill's colour, which makes the brush solid again
    c.SetPen(Pen{WHITE});
    c.SetBrushColour(WHITE);
    // The whole A4 sheet, 210 × 297 mm, is filled white with a white pen.
    c.Rectangle(0, 0, MMToDevice(210.0, scale_), MMToDevice(297.0, scale_));
    if (!startsSolid)
        c.SetBrushStyle(BrushStyle::Clear);
    if (Printing() && kind_ != PAGE_HOUMON)
        DrawPageHeader(c, scale_, doc_.overview, target_.PageNumber(), target_.Now());
    return c;
}

// When printing, End never asks the page function to stop. In the preview the countdown starts at
// the requested page: for page 3 the third End returns true if more follow, and the last sheet
// returns false even at zero.
bool SheetWriter::End(bool more) {
    target_.EndSheet();
    if (Printing()) {
        if (more)
            target_.NewPage();
        return false;
    }
    return --countdown_ == 0 && more;
}
