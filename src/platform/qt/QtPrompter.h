// Message boxes for the core's questions and notices.
#pragma once

#include "platform/Prompter.h"

class QWidget;

class QtPrompter : public Prompter {
public:
    // A box belongs to the dialog in front; parent is its owner only when the program has no window in front.
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    PromptAnswer Ask(const std::string& text, const std::string& caption, PromptIcon icon,
                     PromptButtons buttons) override;

private:
    QWidget* parent_;
};
