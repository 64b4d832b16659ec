// The report fixture house (tests/data/house-report.kzm) as the program has it once opened: the overview's report
// lines built by the commit of the open, the results calculated.
#pragma once

#include <filesystem>
#include <memory>

#include "TestDocument.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "overview/gaiyou2.h"
#include "platform/Prompter.h"

// Null when the fixture cannot be opened; plan is the plan on screen.
inline std::unique_ptr<Document> OpenedReportFixture(int plan = 0) {
    NullMainWindowPort port;
    ScriptedPrompter prompter;
    auto doc = StartedDocument(port);
    const std::filesystem::path path = std::filesystem::path(YOTA_TEST_DATA) / "house-report.kzm";
    if (OpenHouse(*doc, port, prompter, path.string()) != 1)
        return nullptr;
    doc->editor.gaiyouConfirmPending = 1;
    CommitOverviewAtLoad(*doc, doc->editor.curPlan, port);
    doc->editor.curPlan = plan;
    Recalculate(*doc);
    return doc;
}
