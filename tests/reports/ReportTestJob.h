// A print job of the report tests: each device page recorded, the clock fixed, failures on demand; and the job of
// exactly the reference printable area, with the sheets of chosen kinds printed on it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/Metafile.h"
#include "platform/Prompter.h"
#include "reports/PageKind.h"
#include "reports/PrintReport.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"
#include "state/Document.h"

class RecordingJob : public PrintJob {
public:
    bool Begin() override {
        begun = canStart;
        if (begun)
            pages.emplace_back();
        return begun;
    }
    int PageWidthDots() const override { return widthDots; }
    int PageHeightDots() const override { return heightDots; }
    int Dpi() const override { return dpi; }
    HeaderTime Now() const override { return {2024, 5, 3, 9, 5, 7}; }
    PrintPlace Place() const override { return place; }
    std::string FailureReason() const override { return reason; }

    bool canStart = true, newPageFails = false, endFails = false;
    bool begun = false, ended = false;
    int widthDots = 4724, heightDots = 6779, dpi = 600; // 200 × 287 mm
    int newPages = 0;
    PrintPlace place;   // none by default
    std::string reason; // none by default
    std::vector<Metafile> pages;

protected:
    Canvas& Device() override { return pages.back(); }
    bool DeviceNewPage() override {
        ++newPages;
        pages.emplace_back();
        return !newPageFails;
    }
    bool DeviceEnd() override {
        ended = true;
        return !endFails;
    }
};

// A printable area of exactly the reference size at 600 dpi: the sheets are drawn at about 23.6 dots per mm.
struct ReferenceJob : RecordingJob {
    ReferenceJob() { widthDots = 4820, heightDots = 6875, dpi = 600; }
    double Scale() const { return PrintScale(dpi, PrintFit(widthDots, heightDots, dpi)); }
};

// The sheets of the chosen kinds of a house printed on the reference job, in print order, and their scale.
inline std::vector<Metafile> Printed(Document& doc, std::initializer_list<int> kinds, double& scale) {
    for (int k = 0; k < PAGE_KINDS; ++k)
        doc.pages.printPageFlag[k] = 0;
    for (int k : kinds)
        doc.pages.printPageFlag[k] = 1;
    ReferenceJob job;
    ScriptedPrompter prompter;
    EXPECT_EQ(PrintReport(doc, doc.editor.curPlan, job, prompter), 1);
    scale = job.Scale();
    return job.pages;
}
