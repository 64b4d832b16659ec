// The report dialogs' house: the report fixture opened and calculated, as 報告書・印刷 finds it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TestDocument.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "platform/Prompter.h"

inline std::unique_ptr<Document> OpenedReportHouse() {
    NullMainWindowPort port;
    ScriptedPrompter prompter;
    auto doc = StartedDocument(port);
    EXPECT_EQ(OpenHouse(*doc, port, prompter, YOTA_TEST_DATA "/house-report.kzm"), 1);
    Recalculate(*doc);
    return doc;
}
