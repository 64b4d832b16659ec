// Fixture houses of tests/data that must hold what our writer makes of a house built in a test: the test compares
// the committed file with the writer's output (YOTA_WRITE_FIXTURES=1 writes it anew), then opens it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "TestDocument.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "model/DataFile.h"
#include "platform/Prompter.h"

// The fixture opened and calculated; what the open asks goes to prompter. Null, after a failure, when the file is
// not that house or is refused.
inline std::unique_ptr<Document> OpenedFixture(const Document& stored, const char* name, ScriptedPrompter& prompter) {
    const std::filesystem::path fixture = std::filesystem::path(YOTA_TEST_DATA) / name;
    const std::string bytes = WriteDataFile(stored);
    if (std::getenv("YOTA_WRITE_FIXTURES"))
        std::ofstream(fixture, std::ios::binary) << bytes;
    std::ifstream in(fixture, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != bytes) {
        ADD_FAILURE() << name << ": the writer's output changed";
        return nullptr;
    }
    NullMainWindowPort port;
    auto doc = StartedDocument(port);
    if (OpenHouse(*doc, port, prompter, fixture.string()) != 1) {
        ADD_FAILURE() << name << ": refused";
        return nullptr;
    }
    Recalculate(*doc);
    return doc;
}
