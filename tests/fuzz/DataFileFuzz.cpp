// Fuzz target: the current house file reader on any bytes behind the signature; a house it accepts must come back
// from the writer as a file the reader accepts again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/DataFile.h"
#include "model/NewDocument.h"
#include "model/Reset.h"
#include "platform/MainWindowPort.h"
#include "state/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Document> doc = NewDocument(); // the model is large: made once, reset per input
    NullMainWindowPort port;
    ResetModel(*doc, port, RESET_BEFORE_LOAD);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ByteReader in(bytes.substr(bytes.size() < SIGNATURE_BYTES ? bytes.size() : SIGNATURE_BYTES));
    if (!ReadDataFile(*doc, in).ok)
        return 0;
    std::string written = WriteDataFile(*doc);
    ResetModel(*doc, port, RESET_BEFORE_LOAD);
    ByteReader again(std::string_view(written).substr(SIGNATURE_BYTES));
    if (!ReadDataFile(*doc, again).ok)
        std::abort();
    return 0;
}
