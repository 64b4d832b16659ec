// The real main window over a fresh document, with scripted dialogs, for the plan editor's window tests.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>

#include "editor/ui/yotarimu.h"

#include <gtest/gtest.h>

// Dialogs: the scripted port, or a subclass that hands some dialogs to the window itself through its member form.
template <class Dialogs = ScriptedDialogPort> class MainWindowFixtureOf : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    Dialogs dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};

    void SetUp() override {
        if constexpr (requires { dialogs.form; })
            dialogs.form = &form;
        form.showAbout = [] {};
        ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")}));
        form.show();
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // A mouse event on the plan view at sheet pixel at.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent e(type, at, form.Sheet->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Sheet, &e);
        Settle();
    }
};

using MainWindowFixture = MainWindowFixtureOf<>;
