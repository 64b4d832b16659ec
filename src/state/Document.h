// One open house with everything the program keeps about it; the program has exactly one.
#pragma once

#include "platform/ZeroPages.h"
#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/GridState.h"
#include "state/LibraryEditState.h"
#include "state/Model.h"
#include "state/Overview.h"
#include "state/PageState.h"
#include "state/StrengthResults.h"

// Everything a house file can set, with the steering state around it. A load reads into a copy of this part
// alone: the results are not the file's, and the first calculation after the load rewrites them.
struct FileState {
    Model model;
    Overview overview;
    EditorState editor;
    PageState pages;
    LibraryEditState libraryEdit; // the element library editor's working copies
};

struct Document : FileState {
    StrengthResults strength;
    EvalResults eval;
    GridState grid; // derived from the model by every calculation; a load copies none of it

    // Per position of the undo ring (Model has its position and marks), the step from it to the next and, for a
    // shared step, the shared tables as they stood before it. No file sets them and a load copies none of them: they
    // stay last, where only the ring's pushes touch a page of the steps and only a shared step one of the tables.
    SharedStepRec undoStep[UNDO_DEPTH];
    SharedTablesRec undoBefore[UNDO_DEPTH];

    // A document lives in zero-filled pages of its own; see NewDocument.
    static void* operator new(std::size_t bytes) { return AllocateZeroPages(bytes); }
    static void operator delete(void* memory, std::size_t bytes) { FreeZeroPages(memory, bytes); }
};
