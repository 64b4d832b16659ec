// The program-start state of a document.
#include "model/Document.h"

std::unique_ptr<Document> NewDocument() {
    // Value-initialisation zero-fills the tables before the member initialisers apply.
    auto doc = std::make_unique<Document>();
    SetLibraryDefaults(doc->model);
    return doc;
}
