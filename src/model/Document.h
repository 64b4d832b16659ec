// One open house with everything the program keeps about it; the program has exactly one.
#pragma once

#include <memory>

#include "editor/EditorState.h"
#include "engine/StrengthResults.h"
#include "evaluation/EvalResults.h"
#include "model/LibraryEdit.h"
#include "model/Model.h"
#include "overview/Overview.h"
#include "reports/PageState.h"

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
};

// A document in the program-start state: zero-filled tables with their initial values and the compiled library.
// The start-up reset still has to run on it.
std::unique_ptr<Document> NewDocument();
