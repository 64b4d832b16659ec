// Making the one document at start-up, and copying the part of it that a load reads into.
#pragma once

#include <memory>

#include "state/Document.h"

// Copies what a load reads into and then puts back: all of from but the element records of the undo ring. Neither
// the reset before a load nor a reader touches those, so they are the same on both sides and a copy of them would
// only move some 9 MB twice; in to they keep whatever they held.
void CopyForLoad(FileState& to, const FileState& from);

// A document in the program-start state: zero-filled tables with their initial values and the compiled library.
// The start-up reset still has to run on it. Most of its 30 MB are tables that a session fills late or never (the
// undo ring, the results of plans not shown): it costs only the pages that the start touches.
std::unique_ptr<Document> NewDocument();
