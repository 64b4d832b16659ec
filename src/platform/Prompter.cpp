// The scripted prompter of the tests.
#include "platform/Prompter.h"

PromptAnswer ScriptedPrompter::Ask(const std::string& text, const std::string& caption, PromptIcon icon,
                                   PromptButtons buttons) {
    // Recorded before the script is read, so asked() holds scripted and default answers alike.
    asked_.push_back({text, caption, icon, buttons});
    if (!script_.empty()) {
        // Each scripted answer is used once, in order, even if the question's buttons cannot give
        // it.
        PromptAnswer a = script_.front();
        script_.pop_front();
        return a;
    }
    return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Yes;
}
