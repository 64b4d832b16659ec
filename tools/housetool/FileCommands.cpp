// housetool new and roundtrip: writing house files through the save service.
#include <cstdio>

#include "HouseTool.h"
#include "model/Reset.h"

namespace {

// An untitled house as the start-up reset leaves it.
int New(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: housetool new OUT.kzm\n");
        return 2;
    }
    auto doc = StartedDocument();
    return SaveHouseFile(*doc, args[0]) ? 0 : 1;
}

// Opens a house as the program opens it and saves it in the current format.
int OpenAndSave(const std::vector<std::string>& args, const char* usage) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: housetool %s\n", usage);
        return 2;
    }
    auto doc = StartedDocument();
    if (!OpenHouseFile(*doc, args[0]))
        return 1;
    return SaveHouseFile(*doc, args[1]) ? 0 : 1;
}

// Reads a house and writes it again: a file our writer made comes back byte for byte.
int Roundtrip(const std::vector<std::string>& args) {
    return OpenAndSave(args, "roundtrip IN.kzm OUT.kzm");
}

// A house of the previous format saved in the current one.
int Convert(const std::vector<std::string>& args) {
    return OpenAndSave(args, "convert IN.kz3 OUT.kzm");
}

} // namespace

HOUSETOOL_COMMAND("new", "OUT.kzm", New)
HOUSETOOL_COMMAND("roundtrip", "IN.kzm OUT.kzm", Roundtrip)
HOUSETOOL_COMMAND("convert", "IN.kz3 OUT.kzm", Convert)
