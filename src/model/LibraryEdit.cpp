// Filling the library editor's working copies.
#include "model/LibraryEdit.h"

#include <algorithm>
#include <iterator>

#include "model/Model.h"

void CopyLibraryToEdit(const Model& model, LibraryEditState& edit) {
    std::copy(std::begin(model.tsuchiYouso), std::end(model.tsuchiYouso), edit.tsuchiYousoEdit);
    std::copy(std::begin(model.sujiYouso), std::end(model.sujiYouso), edit.sujiYousoEdit);
    std::copy(std::begin(model.menzaiYouso), std::end(model.menzaiYouso), edit.menzaiYousoEdit);
}
