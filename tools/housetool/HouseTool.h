// The test and look-inside tool: each command lives in its own file and registers itself with HOUSETOOL_COMMAND.
#pragma once

#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "state/Document.h"

struct ToolCommand {
    const char* name;
    const char* usage;                                // the arguments, as shown by the help text
    int (*run)(const std::vector<std::string>& args); // args without the command name; returns the exit code
};

bool RegisterCommand(const ToolCommand& command);

#define HOUSETOOL_COMMAND(name, usage, function)                                                                       \
    namespace {                                                                                                        \
    const bool registered_##function = RegisterCommand(ToolCommand{name, usage, function});                            \
    }

// Opens path through the open service; messages go to stderr. Returns false when the file was refused.
bool OpenHouseFile(Document& doc, const std::string& path);
// What the program does after a load before anything is shown: the overview's confirmation ends with its commit,
// which forces its settings (and calculates 現況 again behind a retrofit plan).
void CommitLoadedOverview(Document& doc);
// Saves doc through the save service; messages go to stderr.
bool SaveHouseFile(Document& doc, const std::string& path);

// Shows the messages the program would show, on stderr, so that stdout holds a command's output alone; questions
// get the first button's answer.
class StderrPrompter : public Prompter {
public:
    PromptAnswer Ask(const std::string& text, const std::string& caption, PromptIcon icon,
                     PromptButtons buttons) override;
};
