// Fuzz target: everything that uses what a reader accepted. A house file of either format is read into a copy of
// the started document as the open service reads it, then the after-load steps, the whole calculation with the
// evaluation and its result labels, and the JSON printers of the engine and the evaluation run on it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>

#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "engine/StrengthJson.h"
#include "evaluation/EvalJson.h"
#include "evaluation/ResultLabels.h"
#include "model/DataFile.h"
#include "model/Document.h"
#include "model/OldDataFile.h"
#include "model/Reset.h"
#include "platform/MainWindowPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The model is large: both made once; each input starts from a fresh copy of the started one.
    static const std::unique_ptr<Document> started = StartedDocument();
    static const std::unique_ptr<Document> doc = NewDocument();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < SIGNATURE_BYTES)
        return 0;
    const std::string_view signature = bytes.substr(0, 3);
    if (signature != "zkm" && signature != "zka")
        return 0;

    *doc = *started;
    NullMainWindowPort port;
    ResetModel(*doc, port, RESET_BEFORE_LOAD);
    ByteReader in(bytes.substr(SIGNATURE_BYTES));
    if (!(signature == "zkm" ? ReadDataFile(*doc, in) : ReadOldDataFile(*doc, in)).ok)
        return 0;
    doc->editor.toorishinCheckOnce = 1;
    AfterLoad(*doc);
    Recalculate(*doc, port);
    (void)MakeResultLabels(*doc);
    std::ostringstream json;
    WriteStrengthJson(doc->strength, json);
    WriteKabeJson(doc->strength, doc->model, doc->editor.desumiMap, json);
    WriteEvalJson(*doc, json);
    return 0;
}
