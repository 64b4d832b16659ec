// The housetool commands, one function each: arguments after the command name, exit status as result.
#pragma once

#include <string>

#include "platform/Prompter.h"

// Prints what the program would show in a message box, and answers with the first button.
class ConsolePrompter : public Prompter {
public:
    PromptAnswer Ask(const std::string &text, const std::string &caption, PromptIcon icon,
                     PromptButtons buttons) override;
};

int LibDefaultsCommand(int argc, char **argv);
