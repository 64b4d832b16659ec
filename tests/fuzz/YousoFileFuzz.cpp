// Fuzz target: the element library file reader, and the writer on whatever the reader accepted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/NewDocument.h"
#include "model/YousoFile.h"
#include "platform/Prompter.h"
#include "state/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Document> doc = NewDocument(); // the model is large: made once, reused
    LibraryEditState& edit = doc->libraryEdit;
    CopyLibraryToEdit(doc->model, edit);
    // Every row stored, so every field conversion runs.
    edit.cmcChecked = edit.cscChecked = edit.ctcChecked = true;
    ScriptedPrompter prompter;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadYousoData(bytes, edit, doc->model, prompter) == YousoReadResult::Accepted) {
        // Whatever texts and numbers came in, the written record keeps its exact size.
        if (YousoFileBytes(edit, doc->model).size() != YOUSO_FILE_SIZE)
            std::abort();
    } else if (prompter.asked().size() != 1) {
        std::abort();
    }
    return 0;
}
