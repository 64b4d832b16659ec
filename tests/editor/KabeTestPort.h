// Scripted ports for the wall input's tests: scripted questions, an undo-step counter, a change dialog played by a
// function and the tool dialog's controls as a record.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "editor/InputKabe.h"
#include "state/Document.h"
#include "platform/DialogPort.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"

// PushUndo is the only caller that enables 戻る during an input, so its enables count the undo steps.
class UndoCountingPort : public RecordingMainWindowPort {
public:
    int pushes = 0;
    void SetModoruEnabled(bool e) override {
        pushes += e ? 1 : 0;
        RecordingMainWindowPort::SetModoruEnabled(e);
    }
};

// The window's side: the undo steps counted and the wall tool dialog's controls.
class KabeToolWindowPort : public UndoCountingPort {
public:
    KabeRec tool{}; // what the tool dialog's controls hold
    void KabeToolWall(KabeRec& wall) override { wall = tool; }
};

struct ScriptedKabePort {
    ScriptedKabePort() = default; // a fresh script: port = {}
    ScriptedPrompter prompter;
    KabeToolWindowPort window;
    std::function<void(Document&)> change; // the user's part in the change dialog; none: the dialog is not expected
    int changeShows = 0;

    // The wall input over the script: the questions from prompter, the change dialog played by change.
    int Input(Document& doc, int x1, int y1, int x2, int y2) {
        class Dialogs : public ScriptedDialogPort {
        public:
            explicit Dialogs(ScriptedKabePort& script) : ScriptedDialogPort(script.prompter), script_(script) {}
            void ShowKabeChange(Document& d) override {
                ++script_.changeShows;
                if (script_.change)
                    script_.change(d);
            }

        private:
            ScriptedKabePort& script_;
        } dialogs(*this);
        return InputKabe(doc, window, dialogs, x1, y1, x2, y2);
    }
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
