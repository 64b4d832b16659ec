// Bringing the house to an untitled one: at start-up, on 新規作成 and before a load.
#pragma once

#include <memory>

struct Document;
struct FileState;
class MainWindowPort;

enum ResetKind { RESET_STARTUP = 0, RESET_NEW = 1, RESET_BEFORE_LOAD = 2 };

// The reset; after start-up it also forgets the results of the house that was open.
void ResetModel(Document& doc, MainWindowPort& port, int kind);
// The same reset of what a house file can set, the results left alone: before a load, on the copy the file is read
// into.
void ResetFileState(FileState& doc, MainWindowPort& port, int kind);

// What the creation of the main window does to the one document in core terms: the start-up reset, which also
// names the house 無題 and puts the title on the caption. The overview's start-up confirmation comes later, after
// the first calculation, and is not part of it.
void StartDocument(Document& doc, MainWindowPort& port);
// The document as the program has it after start-up: allocated once, then started. The tool, the benchmarks and
// the tests begin with it; without a port nothing is told to a window.
std::unique_ptr<Document> StartedDocument(MainWindowPort& port);
std::unique_ptr<Document> StartedDocument();
