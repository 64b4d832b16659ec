// Message boxes as the core asks them: the GUI installs Qt message boxes, tests install a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows text (UTF-8) with caption and waits for the user's answer.
    virtual PromptAnswer Ask(const std::string& text, const std::string& caption, PromptIcon icon,
                             PromptButtons buttons) = 0;
};

// Records every question and answers from a script; when the script runs out it gives the first button's answer
// (Ok or Yes).
class ScriptedPrompter : public Prompter {
public:
    struct Question {
        std::string text;
        std::string caption;
        PromptIcon icon;
        PromptButtons buttons;
    };

    explicit ScriptedPrompter(std::deque<PromptAnswer> script = {}) : script_(std::move(script)) {}

    PromptAnswer Ask(const std::string& text, const std::string& caption, PromptIcon icon,
                     PromptButtons buttons) override;

    const std::vector<Question>& asked() const { return asked_; }
    void Answer(PromptAnswer a) { script_.push_back(a); }

private:
    std::deque<PromptAnswer> script_;
    std::vector<Question> asked_;
};
