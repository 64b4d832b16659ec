// Resetting the result tables of a document.
#include "model/ClearResults.h"

#include <cstring>
#include <memory>

#include "model/Document.h"

namespace {

// Value-initialises in place: zero-fills the tables and applies the member initialisers, without a temporary of
// the (large) table struct on the stack.
template <class T> void Renew(T& t) {
    std::destroy_at(&t);
    std::construct_at(&t);
}

} // namespace

void ClearResults(Document& doc) {
    Renew(doc.strength);
    Renew(doc.eval);
    // The corner-column map is a result too, kept with the steering state: a plan the next house never calculates
    // must not keep the previous house's columns.
    std::memset(doc.editor.desumiMap, 0, sizeof doc.editor.desumiMap);
}
