// housetool dump: everything a house file put into the document, as text for reading and diffing.
#include <cstdio>
#include <string>

#include "HouseTool.h"
#include "model/HouseDump.h"
#include "model/Reset.h"
#include "platform/Number.h"

namespace {

int DumpCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: housetool dump FILE.kzm\n");
        return 2;
    }
    auto doc = StartedDocument();
    if (!OpenHouseFile(*doc, args[0]))
        return 1;
    std::fputs(DumpHouse(*doc).c_str(), stdout);
    std::printf("# after the load\ndK=%s\n", FormatShortest(doc->overview.dK).c_str());
    return 0;
}

} // namespace

HOUSETOOL_COMMAND("dump", "FILE.kzm", DumpCommand)
