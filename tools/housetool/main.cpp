// housetool: new, roundtrip, dump and the commands other files register.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "HouseTool.h"
#include "editor/HouseFile.h"
#include "overview/gaiyou2.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "state/Document.h"

namespace {

// A function-local static, so that registrations made by other files' namespace-scope
// initializers, which run before main in no fixed order, always find the vector constructed.
std::vector<ToolCommand>& Commands() {
    static std::vector<ToolCommand> commands;
    return commands;
}

} // namespace

PromptAnswer StderrPrompter::Ask(const std::string& text, const std::string& caption, PromptIcon,
                                 PromptButtons buttons) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    // Ok and OkCancel prompts answer Ok; every other button set gets Yes.
    return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Yes;
}

namespace {

int Usage() {
    // Sorts a copy, so the help text is alphabetical while the registry keeps its registration
    // order.
    std::vector<ToolCommand> sorted = Commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const ToolCommand& a, const ToolCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    std::fprintf(stderr, "usage: housetool COMMAND ARGS\n");
    for (const ToolCommand& c : sorted)
        std::fprintf(stderr, "  housetool %s %s\n", c.name, c.usage);
    return 2;
}

} // namespace

// Returns true only so that HOUSETOOL_COMMAND can call it in a constant's initializer; a duplicate
// name is added too.
bool RegisterCommand(const ToolCommand& command) {
    Commands().push_back(command);
    return true;
}

bool OpenHouseFile(Document& doc, const std::string& path) {
    NullMainWindowPort port;
    StderrPrompter prompter;
    std::string refusal;
    // Only a result of 1 counts as opened; any other result prints the refusal text the open
    // service filled in.
    if (OpenHouse(doc, port, prompter, path, OpenFormats::Any, &refusal) == 1)
        return true;
    std::fprintf(stderr, "housetool: %s refused: %s\n", path.c_str(), refusal.c_str());
    return false;
}

void CommitLoadedOverview(Document& doc) {
    NullMainWindowPort port;
    // Marks the confirmation pending so that the commit runs as it does after a real load.
    doc.editor.gaiyouConfirmPending = 1;
    CommitOverviewAtLoad(doc, doc.editor.curPlan, port);
}

bool SaveHouseFile(Document& doc, const std::string& path) {
    NullMainWindowPort port;
    StderrPrompter prompter;
    return SaveHouse(doc, port, prompter, path) == 1;
}

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    // The first registered command with a matching name runs, given the arguments after the name.
    for (const ToolCommand& c : Commands())
        if (std::strcmp(c.name, argv[1]) == 0)
            return c.run(std::vector<std::string>(argv + 2, argv + argc));
    std::fprintf(stderr, "housetool: unknown command '%s'\n", argv[1]);
    return Usage();
}
