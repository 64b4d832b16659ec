// housetool convert: a house of the previous format, opened as the program opens it and saved in the current one.
#include <cstdio>

#include "HouseTool.h"

namespace {

int Convert(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: housetool convert IN.kz3 OUT.kzm\n");
        return 2;
    }
    auto doc = StartedHouse();
    if (!OpenHouseFile(*doc, args[0]))
        return 1;
    return SaveHouseFile(*doc, args[1]) ? 0 : 1;
}

} // namespace

HOUSETOOL_COMMAND("convert", "IN.kz3 OUT.kzm", Convert)
