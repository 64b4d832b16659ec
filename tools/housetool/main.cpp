// housetool: a test and inspection tool for house and library files, without a window.
#include <cstdio>
#include <cstring>
#include <string>

#include "Commands.h"

namespace {

struct Command {
    const char *name;
    const char *usage;
    int (*run)(int argc, char **argv);
};

constexpr Command COMMANDS[] = {
    {"lib-defaults", "lib-defaults OUT.zd1   write the compiled element library as a library file", LibDefaultsCommand},
};

int Usage() {
    std::fprintf(stderr, "usage: housetool COMMAND ARGS...\n");
    for (const Command &c : COMMANDS)
        std::fprintf(stderr, "  %s\n", c.usage);
    return 2;
}

} // namespace

PromptAnswer ConsolePrompter::Ask(const std::string &text, const std::string &caption, PromptIcon,
                                  PromptButtons buttons) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Yes;
}

int main(int argc, char **argv) {
    if (argc < 2)
        return Usage();
    for (const Command &c : COMMANDS)
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(argc - 2, argv + 2);
    return Usage();
}
