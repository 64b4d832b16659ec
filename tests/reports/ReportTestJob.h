// A print job of the report tests: each device page recorded, the clock fixed, failures on demand.
#pragma once

#include <vector>

#include "platform/Metafile.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"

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
