// housetool lib-defaults: the compiled element library as the editor would save it on a fresh start.
#include <cstdio>

#include "HouseTool.h"
#include "model/Reset.h"
#include "model/YousoFile.h"
#include "platform/Prompter.h"

namespace {

// The messages the program would show, on stderr.
class StderrPrompter : public Prompter {
public:
    PromptAnswer Ask(const std::string& text, const std::string& caption, PromptIcon, PromptButtons) override {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        return PromptAnswer::Ok;
    }
};

int LibDefaults(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: housetool lib-defaults OUT.zd1\n");
        return 2;
    }
    auto doc = StartedDocument();
    CopyLibraryToEdit(doc->model, doc->libraryEdit);
    StderrPrompter prompter;
    return WriteYousoFile(args[0], doc->libraryEdit, doc->model, prompter) ? 0 : 1;
}

} // namespace

HOUSETOOL_COMMAND("lib-defaults", "OUT.zd1", LibDefaults)
