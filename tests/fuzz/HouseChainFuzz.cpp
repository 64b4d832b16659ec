// Fuzz target: everything that uses what a reader accepted. A house file of either format is read into the started
// document as the open service reads it, then the after-load steps, the whole calculation with the evaluation and
// its result labels, and the JSON printers of the engine and the evaluation run on it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <type_traits>

#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "engine/StrengthJson.h"
#include "evaluation/EvalJson.h"
#include "evaluation/ResultLabels.h"
#include "model/DataFile.h"
#include "model/NewDocument.h"
#include "model/OldDataFile.h"
#include "model/Reset.h"
#include "platform/MainWindowPort.h"
#include "state/Document.h"

namespace {

// Every input starts from the document as the program starts it, through the reset before a load: the copy that an
// open makes of what a file can set, the reset itself, and results as ClearResults leaves them (all zero). The
// results are zeroed in place, where ClearResults gives their pages back to the system: a page given back costs a
// fault when it is next touched (some 30 µs where this was measured), and an input touches thousands, so the
// faults took most of an input's time. The undo ring's records, 9 of the document's 30 MB, and its step records are
// touched by neither a reset, a reader nor the calculation, so they stay as started.
static_assert(sizeof(Document) == sizeof(FileState) + sizeof(StrengthResults) + sizeof(EvalResults) +
                                      sizeof(GridState) + sizeof(Document::undoStep) + sizeof(Document::undoBefore),
              "a member added to Document must start each input as the started document has it");
static_assert(std::is_trivially_copyable_v<StrengthResults> && std::is_trivially_copyable_v<EvalResults>);

void StartInput(Document& doc, const Document& started, bool resultsWritten) {
    CopyForLoad(doc, started);
    doc.grid = started.grid; // the corner-column map comes back zero with it
    if (resultsWritten) {
        std::memset(static_cast<void*>(&doc.strength), 0, sizeof doc.strength);
        std::memset(static_cast<void*>(&doc.eval), 0, sizeof doc.eval);
    }
    NullMainWindowPort port;
    ResetFileState(doc, port, RESET_BEFORE_LOAD);
}

// Where the printers' text goes: nowhere, without a buffer that grows with it.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The document is large: both made once.
    static const std::unique_ptr<Document> started = StartedDocument();
    static const std::unique_ptr<Document> doc = NewDocument();
    static bool resultsWritten = false; // since the results were last zeroed (a new document's are)
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < SIGNATURE_BYTES)
        return 0;
    const std::string_view signature = bytes.substr(0, 3);
    if (signature != "zkm" && signature != "zka")
        return 0;

    StartInput(*doc, *started, resultsWritten);
    resultsWritten = false;
    ByteReader in(bytes.substr(SIGNATURE_BYTES));
    if (!(signature == "zkm" ? ReadDataFile(*doc, in) : ReadOldDataFile(*doc, in)).ok)
        return 0;
    resultsWritten = true;
    doc->editor.toorishinCheckOnce = 1;
    AfterLoad(*doc);
    NullMainWindowPort port;
    Recalculate(*doc, port);
    (void)MakeResultLabels(*doc, doc->editor.curPlan);
    Discard discard;
    std::ostream json(&discard);
    WriteStrengthJson(doc->strength, json);
    WriteKabeJson(doc->strength, doc->model, doc->grid.desumiMap, json);
    WriteEvalJson(*doc, doc->editor.curPlan, json);
    return 0;
}
