// Resetting the result tables of a document.
#include "model/ClearResults.h"

#include <type_traits>

#include "platform/ZeroPages.h"
#include "state/Document.h"

void ClearResults(Document& doc) {
    // Both result structs hold only numbers, so zero bytes are their start values.
    static_assert(std::is_trivially_default_constructible_v<StrengthResults> &&
                  std::is_trivially_copyable_v<StrengthResults>);
    static_assert(std::is_trivially_default_constructible_v<EvalResults> && std::is_trivially_copyable_v<EvalResults>);
    ZeroFill(&doc.strength, sizeof doc.strength);
    ZeroFill(&doc.eval, sizeof doc.eval);
    // The corner-column map is a result too: a plan the next house never calculates must not keep the previous
    // house's columns.
    ZeroFill(doc.grid.desumiMap, sizeof doc.grid.desumiMap);
}
