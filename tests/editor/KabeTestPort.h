// A scripted wall dialog port for the wall input's tests: scripted questions, an undo-step counter, a change
// dialog played by a function and the tool dialog's controls as a record.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "editor/InputKabe.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "state/Document.h"

// PushUndo is the only caller that enables 戻る during an input, so its enables count the undo steps.
class UndoCountingPort : public RecordingMainWindowPort {
public:
    int pushes = 0;
    void SetModoruEnabled(bool e) override {
        pushes += e ? 1 : 0;
        RecordingMainWindowPort::SetModoruEnabled(e);
    }
};

class ScriptedKabePort : public KabeDialogPort {
public:
    ScriptedPrompter prompter;
    UndoCountingPort window;
    KabeRec tool{};                        // what the tool dialog's controls hold
    std::function<void(Document&)> change; // the user's part in the change dialog; none: the dialog is not expected
    int changeShows = 0;

    Prompter& Questions() override { return prompter; }
    MainWindowPort& Window() override { return window; }
    void ShowKabeChange(Document& doc) override {
        ++changeShows;
        if (change)
            change(doc);
    }
    KabeRec KabeToolWall() override { return tool; }
};

// A message box as the user sees it.
struct PromptBox {
    const char* text;
    const char* caption;
    PromptIcon icon;
    PromptButtons buttons;
};

inline void ExpectAsked(const ScriptedPrompter::Question& q, const PromptBox& b) {
    EXPECT_EQ(q.text, b.text);
    EXPECT_EQ(q.caption, b.caption);
    EXPECT_EQ(q.icon, b.icon);
    EXPECT_EQ(q.buttons, b.buttons);
}
